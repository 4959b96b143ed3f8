# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of a Windows cross build run under Wine, in a Wine prefix of their own
# inside the build folder, so the user's ~/.wine is never touched.
find_program(QUARVEL_WINE NAMES wine wine64 REQUIRED)
set(QUARVEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
# Test lists are read when the tests run, through Wine, not at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
