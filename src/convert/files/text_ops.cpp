// SPDX-License-Identifier: GPL-3.0-or-later
// Text operations on 8-bit bytes.
#include "convert/files/text_ops.h"

#include <algorithm>

namespace quarvel::text {

// Case changes and comparisons affect only the 26 ASCII letters, whatever the locale, so bytes
// from 128 up, as in UTF-8 sequences, stay as they are.
void UpperAscii(std::string& s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

void LowerAscii(std::string& s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

std::string LowerAsciiCopy(std::string s) {
  LowerAscii(s);
  return s;
}

std::string_view TrimControls(std::string_view s) {
  // Without the cast, a signed char such as 0xE9 would be negative, pass as a control and be
  // trimmed.
  auto is_control = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && is_control(s[begin])) ++begin;
  while (end > begin && is_control(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  // The sizes go first because std::equal reads as many bytes of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace quarvel::text
