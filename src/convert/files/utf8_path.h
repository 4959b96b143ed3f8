// SPDX-License-Identifier: GPL-3.0-or-later
// std::filesystem paths from and to the program's UTF-8 text. The standard
// library's narrow strings are the ANSI code page on Windows, which loses
// characters, so paths cross that edge only through these.
#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include "convert/files/long_path.h"
#endif

namespace quarvel {

// On Windows a long path takes its "\\?\" form, as in the file layer.
inline std::filesystem::path PathFromUtf8(const std::string& text) {
#ifdef _WIN32
  return std::filesystem::path(SystemPath(text));
#else
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
#endif
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace quarvel
