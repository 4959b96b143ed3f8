# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows user downloads: the portable zip and the installer, built
# from one staged folder (windows_stage). Both hold the desktop program when
# this build makes it, and work with quarvel-convert.exe alone until then.
#   windows_zip        quarvel-VERSION-windows.zip, unpacked into quarvel-VERSION\
#   windows_installer  quarvel-setup-VERSION.exe (NSIS, makensis runs here)
set(dist_name quarvel-${PROJECT_VERSION})
set(dist_folder ${CMAKE_BINARY_DIR}/dist)
set(stage_folder ${dist_folder}/${dist_name})
set(texts_folder ${CMAKE_BINARY_DIR}/dist-texts)

# Lists go to the staging script "|"-separated: a ";" would split the argument.
set(programs $<TARGET_FILE:quarvel-convert>)
set(has_gui 0)
if(TARGET quarvel)
  set(programs "$<TARGET_FILE:quarvel>|${programs}")
  set(has_gui 1)
endif()

# Texts for Notepad, with CR LF: the licence, whose is what (the data carry
# licences of their own), and the README's section for Windows users.
function(quarvel_windows_text name text)
  string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
  file(WRITE ${texts_folder}/${name} "${text}")
endfunction()
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
quarvel_windows_text(LICENSE.txt "${licence}")
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${texts_folder}/copyright @ONLY)
file(READ ${texts_folder}/copyright copyright)
quarvel_windows_text(COPYRIGHT.txt "${copyright}")
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "\n## Windows users\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no section \"Windows users\" for the Windows README")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${readme}" ${start} -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)
# Plain text: no heading, no code marks, the real version in the file names.
string(REGEX REPLACE "^## Windows users\n+" "" section "${section}")
string(REPLACE "`" "" section "${section}")
string(REPLACE "-VERSION" "-${PROJECT_VERSION}" section "${section}")
quarvel_windows_text(README.txt "Quarvel Converter ${PROJECT_VERSION} for Windows\n\n${section}\n${PROJECT_HOMEPAGE_URL}\n")
# The examples' README up to what only the source tree has (a build folder,
# the tests' outputs), then how a Windows user converts them.
file(READ ${PROJECT_SOURCE_DIR}/examples/README.md examples_readme)
string(FIND "${examples_readme}" "\n## In the source tree\n" end)
if(end EQUAL -1)
  message(FATAL_ERROR "examples/README.md has no section \"In the source tree\" to leave out of the Windows files")
endif()
string(SUBSTRING "${examples_readme}" 0 ${end} examples_readme)
string(REGEX REPLACE "^# " "" examples_readme "${examples_readme}")
string(REPLACE "`" "" examples_readme "${examples_readme}")
quarvel_windows_text(examples-README.txt "${examples_readme}
Whose each file is, and under which licence: ..\\COPYRIGHT.txt.

The converter writes beside the page. In an unpacked zip folder, convert them where they are,
from cmd in that folder:

    quarvel-convert --parts-list examples\\parts.lst examples\\9120-1-mozilla.htm

Installed under Program Files, which takes no new files, copy them into your Documents first:
the Start menu's \"Quarvel Converter command prompt\" starts there.

    xcopy /i \"C:\\Program Files\\Quarvel Converter\\examples\" examples
    cd examples
    quarvel-convert --parts-list parts.lst 9120-1-mozilla.htm
")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/examples/README.md)

find_program(QUARVEL_STRIP NAMES ${CMAKE_STRIP} x86_64-w64-mingw32-strip strip REQUIRED)
set(stage_list ${dist_folder}/installed-files.nsh)
add_custom_target(windows_stage
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage_folder} -DNSH=${stage_list} -DSTRIP=${QUARVEL_STRIP}
          "-DPROGRAMS=${programs}" -DHELP=${PROJECT_SOURCE_DIR}/src/ui/help -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples
          -DEXAMPLES_README=${texts_folder}/examples-README.txt
          "-DTEXTS=${texts_folder}/LICENSE.txt|${texts_folder}/COPYRIGHT.txt|${texts_folder}/README.txt"
          -P ${PROJECT_SOURCE_DIR}/cmake/windows/stage.cmake
  COMMENT "Staging the Windows programs and files in ${stage_folder}"
  VERBATIM)
add_dependencies(windows_stage quarvel-convert)
if(has_gui)
  add_dependencies(windows_stage quarvel)
endif()

set(zip_file ${CMAKE_BINARY_DIR}/${dist_name}-windows.zip)
# Sorted members with one time, so that a release build gives the same bytes.
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip_file}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/make-zip.py ${zip_file} ${dist_folder} ${dist_name}
  COMMENT "Packing ${zip_file}"
  VERBATIM)
add_dependencies(windows_zip windows_stage)

set(installer_file ${CMAKE_BINARY_DIR}/quarvel-setup-${PROJECT_VERSION}.exe)
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/installer.nsi.in ${dist_folder}/installer.nsi @ONLY)
find_program(QUARVEL_MAKENSIS makensis)
if(QUARVEL_MAKENSIS)
  add_custom_target(windows_installer
    COMMAND ${QUARVEL_MAKENSIS} -V2 -WX ${dist_folder}/installer.nsi
    COMMENT "Building ${installer_file}"
    VERBATIM)
  add_dependencies(windows_installer windows_stage)
endif()
