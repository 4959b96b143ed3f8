// SPDX-License-Identifier: GPL-3.0-or-later
// The small set of text operations the readers and writers are built from.
// Searches are exact and case-sensitive and find the first occurrence.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace quarvel::text {

// Where marker first starts in s, or npos (also for an empty marker): a
// memchr for its first byte, then a memcmp of the rest (a few loads when the
// marker's length is known), where the standard library's find goes byte by
// byte.
inline std::size_t Find(std::string_view s, std::string_view marker) {
  const std::size_t n = marker.size();
  if (n == 0 || n > s.size()) return std::string_view::npos;
  const char* const begin = s.data();
  const char* const last = begin + (s.size() - n);
  for (const char* at = begin; at <= last; ++at) {
    at = static_cast<const char*>(std::memchr(at, marker[0], static_cast<std::size_t>(last - at) + 1));
    if (at == nullptr) break;
    if (std::memcmp(at + 1, marker.data() + 1, n - 1) == 0) return static_cast<std::size_t>(at - begin);
  }
  return std::string_view::npos;
}

inline bool Contains(std::string_view s, std::string_view marker) { return Find(s, marker) != std::string_view::npos; }

// Turns a to z into A to Z and changes no other byte.
void UpperAscii(std::string& s);
// Turns A to Z into a to z and changes no other byte.
void LowerAscii(std::string& s);
// The same, on a copy.
std::string LowerAsciiCopy(std::string s);

// Whether a and b are equal once a to z are taken as A to Z.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Without every leading and trailing byte from 0 to 32.
std::string_view TrimControls(std::string_view s);

}  // namespace quarvel::text
