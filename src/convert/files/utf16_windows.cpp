// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to UTF-16 and back with the system's converters.
#include "convert/files/utf16.h"

#include <windows.h>

namespace quarvel {

// Each direction calls the system converter twice, first without a buffer to learn the length,
// then to fill a string of exactly that size.
std::wstring Utf16FromUtf8(const std::string& text) {
  // The converter fails on a length of 0, so empty text is answered here.
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // The explicit input length means n counts no terminating null.
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string Utf8FromUtf16(const std::wstring& text) {
  if (text.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

}  // namespace quarvel
