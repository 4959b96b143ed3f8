// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of each of the four Win32 windows, of the set dialog and
// of the replace question, in English and in Italian, as BMP files:
// quarvel_win32_screenshots OUTPUT_FOLDER. Run under
// Wine with a display (Xvfb) in a folder of example pages, which it copies
// to a made-up folder of a user's sets that the main window browses, with
// their parts list where the settings look for the LDraw library; the main
// window shows a page converted there. `make screenshots-windows` turns
// them to PNG.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "help_window.h"
#include "info_windows.h"
#include "main_window.h"
#include "control_ids.h"
#include "convert/catalogue/catalogue_import.h"
#include "preferences_window.h"
#include "set_number_dialog.h"
#include "user_dialogs.h"
#include "window_logic/window_texts.h"
#include "win32_fakes.h"

namespace {

void PumpMessages() {
  for (int round = 0; round < 20; ++round) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(25);
  }
}

// The window as the screen shows it, brought to the front first.
bool SaveWindow(HWND window, const std::filesystem::path& file) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  PumpMessages();
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  SelectObject(memory, old);
  const int stride = ((width * 3 + 3) / 4) * 4;
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  header.bfSize = header.bfOffBits + DWORD(stride * height);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
  out.write(static_cast<const char*>(bits), std::streamsize(stride) * height);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return bool(out);
}

// Under Wine, whose prefix is the screenshots' own, the user's folder and
// the LDraw library stand where they would on a user's machine; elsewhere
// they are made up in the temporary folder, which is all this may touch.
bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // As quarvel.exe's manifest asks, so that a desktop of more than 96 dpi is
  // pictured as its users see it.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const std::filesystem::path out =
      std::filesystem::absolute(argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(L"screenshots"));
  std::filesystem::create_directories(out);
  // A fresh home each time, so that no folder remembered by an earlier run
  // is shown.
  const std::filesystem::path home = std::filesystem::temp_directory_path() / L"quarvel-screenshots";
  std::filesystem::remove_all(home);
  const std::filesystem::path user =
      UnderWine() ? std::filesystem::path(L"C:\\Users\\builder") : home / L"Users" / L"builder";
  const std::filesystem::path library = UnderWine() ? std::filesystem::path(L"C:\\Ldraw") : home / L"Ldraw";
  std::filesystem::remove_all(user / L"Bricks");
  const std::filesystem::path sets = user / L"Bricks" / L"sets";
  std::filesystem::create_directories(sets);
  std::filesystem::create_directories(library);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path())) {
    const std::wstring extension = entry.path().extension().wstring();
    if (extension == L".htm" || extension == L".xml" || extension == L".bsx") {
      std::filesystem::copy_file(entry.path(), sets / entry.path().filename());
    } else if (entry.path().filename() == L"parts.lst") {
      std::filesystem::copy_file(entry.path(), library / L"parts.lst",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  // Under Wine the design's default place of the parts list needs no settings file.
  if (!UnderWine()) {
    std::ofstream settings(home / L"Quarvel.ini", std::ios::binary);
    settings << "MLCAD=\r\nPARTS=" << (library / L"parts.lst").string() << "\r\n";
  }
  std::filesystem::current_path(sets);
  quarvel::AppState state;
  state.settings_path = (home / L"Quarvel.ini").string();
  quarvel::win32::testing::RecordingShell shell;
  quarvel::win32::testing::ScriptedDialogs dialogs;
  quarvel::win32::MainWindow main_window(state, shell, dialogs);
  quarvel::win32::PreferencesWindow preferences(main_window);
  quarvel::win32::HelpWindow help;
  const std::unique_ptr<quarvel::win32::InfoWindow> about(quarvel::win32::CreateAboutWindow(shell));
  main_window.AttachWindows(&preferences, &help, about.get());
  ShowWindow(main_window.Hwnd(), SW_SHOW);
  preferences.Logic().ShowWithSettings();
  ShowWindow(help.Hwnd(), SW_SHOW);
  ShowWindow(about->Hwnd(), SW_SHOW);
  bool saved = true;
  for (const char* language : {"en", "it"}) {
    if (std::string(language) == "it") {
      SendMessageW(main_window.Hwnd(), WM_COMMAND, MAKEWPARAM(quarvel::win32::ControlId("Italian1"), 0), 0);
    }
    main_window.Logic().SelectGivenFile((sets / L"9120-1-mozilla.htm").string());
    main_window.Logic().Click("Button15");
    const std::string suffix = std::string("-") + language + ".bmp";
    saved &= SaveWindow(main_window.Hwnd(), out / ("windows-main" + suffix));
    saved &= SaveWindow(preferences.Hwnd(), out / ("windows-preferences" + suffix));
    saved &= SaveWindow(help.Hwnd(), out / ("windows-help" + suffix));
    saved &= SaveWindow(about->Hwnd(), out / ("windows-about" + suffix));
  }
  // The replace question of a model this program did not write, in each
  // language, with its buttons captioned so.
  for (const auto language : {quarvel::window_logic::Language::English, quarvel::window_logic::Language::Italian}) {
    using quarvel::window_logic::WindowText;
    const std::string name = language == quarvel::window_logic::Language::English ? "en" : "it";
    std::thread saver([&] {
      for (int attempt = 0; attempt < 500; ++attempt) {
        if (HWND box = FindWindowW(L"#32770", quarvel::win32::Wide(quarvel::window_logic::kMainTitle).c_str())) {
          saved &= SaveWindow(box, out / ("windows-replace-question-" + name + ".bmp"));
          PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
          return;
        }
        Sleep(20);
      }
      saved = false;
    });
    const auto words = [language](WindowText text, std::initializer_list<std::string> values = {}) {
      return quarvel::win32::Wide(quarvel::window_logic::Words(text, language, values));
    };
    quarvel::win32::SystemDialogs().AskReplace(main_window.Hwnd(),
                                               quarvel::win32::Wide(quarvel::window_logic::kMainTitle),
                                               words(WindowText::ReplaceExistingModel, {"9120-1-mozilla.ldr"}),
                                               words(WindowText::ReplaceButton), words(WindowText::CancelButton));
    saver.join();
  }
  // The set dialog over the hand-made download, the user halfway through a
  // name, in each language.
  const std::filesystem::path download = home / L"rebrickable";
  std::filesystem::copy(std::filesystem::path(QUARVEL_FIXTURES_DIR) / "rebrickable", download);
  quarvel::ImportRebrickable(download.string(), (home / L"rebrickable.sqlite3").string(), nullptr);
  quarvel::Catalogue catalogue((home / L"rebrickable.sqlite3").string());
  for (const auto language : {quarvel::window_logic::Language::English, quarvel::window_logic::Language::Italian}) {
    using quarvel::window_logic::WindowText;
    const auto words = [language](WindowText text) { return quarvel::window_logic::Words(text, language); };
    quarvel::win32::SetNumberDialog dialog(
        main_window.Hwnd(),
        {words(WindowText::SetDialogTitle), words(WindowText::SetDialogPrompt), words(WindowText::OkButton),
         words(WindowText::CancelButton),
         [&](const std::string& text) { return quarvel::window_logic::SetCompletions(catalogue, text); }});
    ShowWindow(dialog.Hwnd(), SW_SHOW);
    SetWindowTextW(dialog.Field(), L"pol");
    const std::string name = language == quarvel::window_logic::Language::English ? "en" : "it";
    saved &= SaveWindow(dialog.Hwnd(), out / ("windows-set-dialog-" + name + ".bmp"));
  }
  return saved ? 0 : 1;
}
