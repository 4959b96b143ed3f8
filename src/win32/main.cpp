// The Windows desktop program's entry: the main window (whose creation runs
// the start-up sequence), then the Preferences, Help and About windows, and
// the message loop until the main window closes.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <cstdio>
#include <memory>

#include "app/app_state.h"
#include "convert/text_file.h"
#include "info_windows.h"
#include "main_window.h"
#include "message_loop.h"
#include "preferences_window.h"
#include "ui/program_info.h"
#include "ui/shell_open.h"
#include "user_dialogs.h"

namespace {

// The install checks' start-up check: the main window shown and the help
// pages found, said on standard output, then the program ends.
int SmokeCheck(HWND main_window) {
  const bool shown = IsWindowVisible(main_window) != FALSE;
  const std::string english = quarvel::ui::EnglishHelpPage(), italian = quarvel::ui::ItalianHelpPage();
  quarvel::FileSystem& files = quarvel::RealFileSystem();
  const bool help_found = files.FileExists(english) && files.FileExists(italian);
  wchar_t title[64] = {};
  GetWindowTextW(main_window, title, 64);
  std::printf("main window \"%ls\" %s\nhelp pages %s: %s %s\n", title, shown ? "shown" : "NOT shown",
              help_found ? "found" : "NOT found", english.c_str(), italian.c_str());
  std::fflush(stdout);
  return shown && help_found ? 0 : 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  // A drive that is not ready answers with an error code, never a system box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  quarvel::TAppState state;
  quarvel::ui::ShellOpener& shell = quarvel::ui::SystemShellOpener();
  quarvel::win32::MainWindow main_window(state, shell, quarvel::win32::SystemDialogs());
  quarvel::win32::PreferencesWindow preferences(main_window);
  const std::unique_ptr<quarvel::win32::InfoWindow> help(quarvel::win32::CreateHelpWindow(shell));
  const std::unique_ptr<quarvel::win32::InfoWindow> about(quarvel::win32::CreateAboutWindow(shell));
  main_window.AttachWindows(&preferences, help.get(), about.get());
  ShowWindow(main_window.hwnd(), show_command);
  UpdateWindow(main_window.hwnd());
  if (GetEnvironmentVariableW(L"QUARVEL_SMOKE_CHECK", nullptr, 0) > 0) return SmokeCheck(main_window.hwnd());
  return quarvel::win32::RunMessageLoop({main_window.hwnd(), preferences.hwnd(), help->hwnd(), about->hwnd()});
}
