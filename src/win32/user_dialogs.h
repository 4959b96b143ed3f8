// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes and the open-file dialog of the Win32 windows, behind one
// interface so that tests answer them in advance and never block.
#pragma once

#include <windows.h>

#include <string>

namespace quarvel::win32 {

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // The standard error box: error icon, the given title, one OK button.
  virtual void ShowError(HWND owner, const std::wstring& title, const std::wstring& message) = 0;
  // A box with the warning icon and one OK button.
  virtual void ShowWarning(HWND owner, const std::wstring& title, const std::wstring& message) = 0;
  // A warning question with two buttons of those captions, the cancel one
  // the default; true for replace.
  virtual bool AskReplace(HWND owner, const std::wstring& title, const std::wstring& message,
                          const std::wstring& replace, const std::wstring& cancel) = 0;
  // An open-file dialog for an existing file. filter is in the dialog's own
  // form ("Exe files (*.exe)" NUL "*.exe" NUL NUL); remembered is the
  // dialog's last chosen file, if any. Empty when cancelled.
  virtual std::wstring ChooseFile(HWND owner, const std::wstring& filter, const std::wstring& folder,
                                  const std::wstring& remembered) = 0;
};

// MessageBoxW (its buttons captioned as asked) and GetOpenFileNameW.
UserDialogs& SystemDialogs();

}  // namespace quarvel::win32
