# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh PREFIX, compares the installed files with the
# list in EXPECTED, and starts both installed programs: quarvel-convert prints
# its version; quarvel, on the offscreen platform, shows its main window and
# finds its help pages under PREFIX/share (not beside itself) and quits.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed_text)
  message(FATAL_ERROR "Installed files differ from ${EXPECTED}:\n  ${installed_text}")
endif()

execute_process(COMMAND ${PREFIX}/bin/quarvel-convert --version
  OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(status OR NOT out MATCHES "^quarvel-convert ${VERSION}\nCopyright [^\n]+\nLicense GPL-3.0-or-later: ")
  message(FATAL_ERROR "installed quarvel-convert --version: ${status} '${out}'")
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QUARVEL_SMOKE_CHECK} 1)
execute_process(COMMAND ${PREFIX}/bin/quarvel OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status TIMEOUT 60)
if(status OR NOT out MATCHES "help pages found: ${PREFIX}/share/quarvel/help/help-en.html")
  message(FATAL_ERROR "installed quarvel: ${status}\n${out}${err}")
endif()
message(STATUS "${out}")
