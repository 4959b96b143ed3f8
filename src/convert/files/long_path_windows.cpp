// SPDX-License-Identifier: GPL-3.0-or-later
// Long paths through the "\\?\" prefix, which turns off the system's own
// tidying of a path: so the path is made absolute and tidied first.
#include "convert/files/long_path.h"

#include <windows.h>

#include "convert/files/utf16.h"

namespace quarvel {
namespace {

bool NamesNamespace(const std::wstring& path) {
  return path.size() >= 4 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/') &&
         (path[2] == L'?' || path[2] == L'.') && (path[3] == L'\\' || path[3] == L'/');
}

// The absolute form, with "/" made "\" and "." and ".." taken out; empty
// when the system cannot make one.
std::wstring FullPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return {};
    if (n < full.size()) {
      full.resize(n);
      return full;
    }
    full.resize(n);
  }
}

}  // namespace

std::wstring SystemPath(const std::string& path, std::size_t longest_plain) {
  const std::wstring wide = Utf16FromUtf8(path);
  if (wide.empty() || NamesNamespace(wide)) return wide;
  const std::wstring full = FullPath(wide);
  if (full.empty() || full.size() < longest_plain) return wide;
  if (full.size() >= 2 && full[0] == L'\\' && full[1] == L'\\') return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace quarvel
