// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message boxes and open-file dialog.
#include "user_dialogs.h"

#include <commdlg.h>

#include <vector>

namespace quarvel::win32 {
namespace {

// Room for long paths: the dialog writes into a buffer of the caller's size.
constexpr DWORD kFileBufferChars = 32768;

// A message box has only the system's button captions: while one of these
// lives, the next box this thread opens gets these on its OK and Cancel
// buttons, set as it is activated, before it shows.
class ButtonCaptions {
 public:
  ButtonCaptions(const std::wstring& ok, const std::wstring& cancel) {
    ok_ = &ok;
    cancel_ = &cancel;
    hook_ = SetWindowsHookExW(WH_CBT, &ButtonCaptions::Hook, nullptr, GetCurrentThreadId());
  }
  ButtonCaptions(const ButtonCaptions&) = delete;
  ButtonCaptions& operator=(const ButtonCaptions&) = delete;
  ~ButtonCaptions() { Unhook(); }

 private:
  static void Unhook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
  }
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE) {
      const auto box = reinterpret_cast<HWND>(wparam);
      SetDlgItemTextW(box, IDOK, ok_->c_str());
      SetDlgItemTextW(box, IDCANCEL, cancel_->c_str());
      Unhook();
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static inline thread_local HHOOK hook_ = nullptr;
  static inline thread_local const std::wstring* ok_ = nullptr;
  static inline thread_local const std::wstring* cancel_ = nullptr;
};

class SystemUserDialogs final : public UserDialogs {
 public:
  void ShowError(HWND owner, const std::wstring& title, const std::wstring& message) override {
    MessageBoxW(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
  }
  void ShowWarning(HWND owner, const std::wstring& title, const std::wstring& message) override {
    MessageBoxW(owner, message.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
  }
  bool AskReplace(HWND owner, const std::wstring& title, const std::wstring& message, const std::wstring& replace,
                  const std::wstring& cancel) override {
    const ButtonCaptions captions(replace, cancel);
    return MessageBoxW(owner, message.c_str(), title.c_str(), MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) == IDOK;
  }
  std::wstring ChooseFile(HWND owner, const std::wstring& filter, const std::wstring& folder,
                          const std::wstring& remembered) override {
    std::vector<wchar_t> file(kFileBufferChars, L'\0');
    remembered.copy(file.data(), std::min<std::size_t>(remembered.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = kFileBufferChars;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return {};
    return file.data();
  }
};

}  // namespace

UserDialogs& SystemDialogs() {
  static SystemUserDialogs dialogs;
  return dialogs;
}

}  // namespace quarvel::win32
