# SPDX-License-Identifier: GPL-3.0-or-later
# zlib for the Windows cross build, which Debian builds for Linux only: its
# static library built from Debian's source package (QUARVEL_ZLIB_SOURCE,
# which `make windows-build` fetches), once, as ZLIB::ZLIB for the database
# reader and for libpng.
set(QUARVEL_ZLIB_SOURCE "" CACHE PATH "Unpacked zlib source to build when no zlib is found")
if(NOT TARGET ZLIB::ZLIB AND EXISTS "${QUARVEL_ZLIB_SOURCE}/CMakeLists.txt")
  include(ExternalProject)
  string(JOIN " " zlib_c_flags ${QUARVEL_PATH_MAP_FLAGS})
  set(QUARVEL_ZLIB_PREFIX ${CMAKE_BINARY_DIR}/zlib)
  set(QUARVEL_ZLIB_LIBRARY
      ${QUARVEL_ZLIB_PREFIX}/lib/${CMAKE_STATIC_LIBRARY_PREFIX}zlibstatic${CMAKE_STATIC_LIBRARY_SUFFIX})
  # Only the static library: Debian's source leaves out the resource file of
  # the DLL, which zlib's own install would build.
  ExternalProject_Add(quarvel_zlib_build
    SOURCE_DIR ${QUARVEL_ZLIB_SOURCE}
    INSTALL_DIR ${QUARVEL_ZLIB_PREFIX}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${quarvel_cross_toolchain} -DCMAKE_BUILD_TYPE=Release
               "-DCMAKE_C_FLAGS=${zlib_c_flags}" -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target zlibstatic
    INSTALL_COMMAND ${CMAKE_COMMAND} -E make_directory <INSTALL_DIR>/lib <INSTALL_DIR>/include
            COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libzlibstatic.a <INSTALL_DIR>/lib/
            COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/zconf.h <SOURCE_DIR>/zlib.h <INSTALL_DIR>/include/
    BUILD_BYPRODUCTS ${QUARVEL_ZLIB_LIBRARY})
  file(MAKE_DIRECTORY ${QUARVEL_ZLIB_PREFIX}/include)
  add_library(quarvel_zlib STATIC IMPORTED GLOBAL)
  set_target_properties(quarvel_zlib PROPERTIES IMPORTED_LOCATION ${QUARVEL_ZLIB_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES ${QUARVEL_ZLIB_PREFIX}/include)
  add_dependencies(quarvel_zlib quarvel_zlib_build)
  add_dependencies(quarvel_convert quarvel_zlib_build)
  add_library(ZLIB::ZLIB ALIAS quarvel_zlib)
endif()
if(TARGET ZLIB::ZLIB)
  set(ZLIB_FOUND TRUE)
endif()
