// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message for a Windows error code, in the user's language,
// through the UTF-16 call.
#include <windows.h>

#include "convert/files/system_message.h"
#include "convert/files/utf16.h"

namespace quarvel {

std::string SystemErrorText(int code) {
  if (code <= 0) return {};
  LPWSTR text = nullptr;
  const DWORD n =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", n);
  LocalFree(text);
  while (!message.empty() &&
         (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' ' || message.back() == L'.')) {
    message.pop_back();
  }
  return Utf8FromUtf16(message);
}

std::string SystemErrorExplanation(int code) { return SystemErrorText(code); }

}  // namespace quarvel
