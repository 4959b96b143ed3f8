# SPDX-License-Identifier: GPL-3.0-or-later
# The icon, version resource and application manifest of a Windows program:
#   quarvel_windows_resources(TARGET DESCRIPTION "text" [GUI])
# Every program runs as the invoking user (so that Windows does not redirect
# its writes under Program Files elsewhere), with UTF-8 as its ANSI code page
# and paths beyond 260 characters; GUI adds the visual styles of Common
# Controls 6 and per-monitor DPI awareness. The version is the project's.
enable_language(RC)
set(QUARVEL_ICON_FILE ${PROJECT_SOURCE_DIR}/data/icons/quarvel.ico)

function(quarvel_windows_resources target)
  cmake_parse_arguments(ARG "GUI" "DESCRIPTION" "" ${ARGN})
  set(gui_settings "")
  set(gui_dependency "")
  if(ARG_GUI)
    set(gui_settings "
      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>
      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>")
    set(gui_dependency "
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"
                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>
    </dependentAssembly>
  </dependency>")
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(manifest_file ${folder}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${manifest_file} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${folder}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
  set_property(SOURCE ${folder}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${QUARVEL_ICON_FILE} ${manifest_file})
endfunction()
