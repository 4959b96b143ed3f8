// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows desktop program's entry: the main window (whose creation runs
// the start-up sequence), then the Preferences, Help and About windows, and
// the message loop until the main window closes.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/executable_path.h"
#include "app/program_info.h"
#include "app/shell_open.h"
#include "convert/files/text_file.h"
#include "convert/files/utf16.h"
#include "help_window.h"
#include "info_windows.h"
#include "main_window.h"
#include "message_loop.h"
#include "preferences_window.h"
#include "user_dialogs.h"
#include "window_logic/folder_source.h"
#include "window_logic/start_arguments.h"

namespace {

// The install checks' start-up check: the main window shown, the help pages
// found, the folder the browser starts in and the settings file chosen, said
// on standard output, then the program ends.
int SmokeCheck(HWND main_window, const std::string& start_folder, const std::string& settings_file) {
  const bool shown = IsWindowVisible(main_window) != FALSE;
  const std::string english = quarvel::EnglishHelpPage(), italian = quarvel::ItalianHelpPage();
  quarvel::FileSystem& files = quarvel::RealFileSystem();
  const bool help_found = files.FileExists(english) && files.FileExists(italian);
  wchar_t title[64] = {};
  GetWindowTextW(main_window, title, 64);
  std::printf("main window \"%ls\" %s\nhelp pages %s: %s %s\nstart folder %s\nsettings file %s\n", title,
              shown ? "shown" : "NOT shown", help_found ? "found" : "NOT found", english.c_str(), italian.c_str(),
              start_folder.c_str(), settings_file.c_str());
  std::fflush(stdout);
  return shown && help_found ? 0 : 1;
}

struct GivenFiles {
  std::string first;  // a full path
  std::size_t count;
};

// The files an Open with or a drop on the program's icon gives, the first as a
// full path; none when there is none or the command line asks for something else.
std::optional<GivenFiles> GivenFile() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return std::nullopt;
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(quarvel::Utf8FromUtf16(words[i]));
  LocalFree(words);
  const quarvel::window_logic::StartArguments start = quarvel::window_logic::ParseStartArguments(arguments);
  if (start.file.empty()) return std::nullopt;
  const std::wstring given = quarvel::Utf16FromUtf8(start.file);
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(given.c_str(), DWORD(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(given.c_str(), DWORD(full.size()), full.data(), nullptr);
  }
  if (length == 0) return GivenFiles{start.file, start.files_given};
  full.resize(length);
  return GivenFiles{quarvel::Utf8FromUtf16(full), start.files_given};
}

// Started from the Start menu (whose shortcut names no folder, so Windows
// gives its own) or from its own folder, the browser would show Windows'
// files or the read-only examples: it starts in the user's Documents
// instead. A remembered folder still wins, later.
void StartInDocumentsWhenNoFolderIsTheUsers() {
  const auto folders = quarvel::window_logic::SystemFolderSource();
  const std::wstring current = quarvel::Utf16FromUtf8(folders->Absolute("."));
  wchar_t windows[MAX_PATH] = {}, system[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  GetSystemDirectoryW(system, MAX_PATH);
  const std::string not_the_users[] = {quarvel::ExecutableFolder(), quarvel::Utf8FromUtf16(windows),
                                       quarvel::Utf8FromUtf16(system)};
  bool move = current.empty();
  for (const std::string& folder : not_the_users) {
    const std::wstring plain = quarvel::Utf16FromUtf8(folders->Absolute(folder));
    move = move || CompareStringOrdinal(current.c_str(), int(current.size()), plain.c_str(), int(plain.size()), TRUE) ==
                       CSTR_EQUAL;
  }
  if (!move) return;
  PWSTR documents = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))) {
    SetCurrentDirectoryW(documents);
  }
  CoTaskMemFree(documents);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  // A drive that is not ready answers with an error code, never a system box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // A file given by a relative name is found from the folder started in.
  const std::optional<GivenFiles> given_file = GivenFile();
  StartInDocumentsWhenNoFolderIsTheUsers();

  quarvel::AppState state;
  quarvel::ShellOpener& shell = quarvel::SystemShellOpener();
  quarvel::win32::MainWindow main_window(state, shell, quarvel::win32::SystemDialogs());
  quarvel::win32::PreferencesWindow preferences(main_window);
  quarvel::win32::HelpWindow help;
  const std::unique_ptr<quarvel::win32::InfoWindow> about(quarvel::win32::CreateAboutWindow(shell));
  main_window.AttachWindows(&preferences, &help, about.get());
  if (given_file) main_window.Logic().SelectGivenFile(given_file->first, given_file->count);
  ShowWindow(main_window.Hwnd(), main_window.ShowCommand(show_command));
  UpdateWindow(main_window.Hwnd());
  if (GetEnvironmentVariableW(L"QUARVEL_SMOKE_CHECK", nullptr, 0) > 0) {
    return SmokeCheck(main_window.Hwnd(), main_window.CurrentFolder(), state.settings_path);
  }
  // The window is drawn: now the parts list, which a Convert pressed sooner
  // would read itself.
  main_window.Logic().LoadPendingPartsIndex();
  return quarvel::win32::RunMessageLoop({main_window.Hwnd(), preferences.Hwnd(), help.Hwnd(), about->Hwnd()});
}
