// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as the Win32 file calls take them when they are long: absolute, in
// the system's spelling and with the "\\?\" prefix, so that folders deeper
// than 260 characters work whatever the system's long-path policy. Built on
// Windows only.
#pragma once

#include <cstddef>
#include <string>

namespace quarvel {

// Below this length every file call takes a path as it is. The margin is
// that of a new folder's name, which must leave room for an 8.3 file name.
inline constexpr std::size_t kLongestPlainPath = 260 - 12;

// The UTF-16 path for a Win32 file call: the path as given when it is
// shorter than longest_plain once made absolute, else its absolute form
// with "\\?\" ("\\?\UNC\" for \\server\share). A path that already names a
// namespace ("\\?\", "\\.\") is taken as it is.
std::wstring SystemPath(const std::string& path, std::size_t longest_plain = kLongestPlainPath);

}  // namespace quarvel
