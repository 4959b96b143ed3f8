// SPDX-License-Identifier: GPL-3.0-or-later
// The running executable's folder on Windows, in UTF-16 from the system and
// UTF-8 for the program, whatever its length.
#include <windows.h>

#include "convert/files/utf16.h"
#include "executable_path.h"

namespace quarvel {

std::string ExecutableFolder() {
  std::wstring buffer(MAX_PATH, L'\0');
  while (true) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return ".\\";
    // A full buffer means the name was cut short: try again with more room.
    if (n < buffer.size()) {
      buffer.resize(n);
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  const std::string path = Utf8FromUtf16(buffer);
  return path.substr(0, path.find_last_of("\\/") + 1);
}

}  // namespace quarvel
