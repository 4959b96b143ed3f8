# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers what a Windows user gets, in STAGE: the programs stripped, the help
# pages, the example pages, the licence and the README; then writes NSH, the
# installer's list of those files and their size, so that the uninstaller
# removes exactly what was installed.
#   cmake -DSTAGE=... -DNSH=... -DSTRIP=... -DPROGRAMS="a.exe|b.exe"
#         -DHELP=... -DEXAMPLES=... -DEXAMPLES_README=... -DTEXTS="LICENSE.txt|COPYRIGHT.txt|README.txt"
#         -P stage.cmake
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
string(REPLACE "|" ";" TEXTS "${TEXTS}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  execute_process(COMMAND "${STRIP}" --strip-all -o "${STAGE}/${name}" "${program}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${program}")
  endif()
endforeach()
file(COPY "${HELP}" "${EXAMPLES}" DESTINATION "${STAGE}")
# The source tree's README speaks of its build and tests; users get their own.
get_filename_component(examples_name "${EXAMPLES}" NAME)
file(REMOVE "${STAGE}/${examples_name}/README.md")
file(COPY_FILE "${EXAMPLES_README}" "${STAGE}/${examples_name}/README.txt")
file(COPY ${TEXTS} DESTINATION "${STAGE}")

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/*")
list(REMOVE_ITEM folders ${files})
# The deepest folders first, so that each is empty when it is removed.
list(SORT folders ORDER DESCENDING)
set(bytes 0)
set(deletes "")
foreach(file IN LISTS files)
  file(SIZE "${STAGE}/${file}" size)
  math(EXPR bytes "${bytes} + ${size}")
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND deletes "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND deletes "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(WRITE "${NSH}" "; Written by stage.cmake: the installed files.\n!define INSTALLED_KB ${kilobytes}\n"
                    "!macro DeleteInstalledFiles\n${deletes}!macroend\n")
