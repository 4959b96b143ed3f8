// SPDX-License-Identifier: GPL-3.0-or-later
// Environment variables through the UTF-16 calls; the C runtime's getenv
// gives them in the ANSI code page.
#include <windows.h>

#include "convert/files/utf16.h"
#include "environment_variable.h"

namespace quarvel {

std::string EnvironmentVariable(const wchar_t* name) {
  std::wstring value(MAX_PATH, L'\0');
  // The value may change between the calls: ask until it fits.
  while (true) {
    const DWORD n = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) {
      value.resize(n);
      return Utf8FromUtf16(value);
    }
    value.resize(n);
  }
}

}  // namespace quarvel
