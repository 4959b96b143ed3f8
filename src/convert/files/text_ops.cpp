// SPDX-License-Identifier: GPL-3.0-or-later
// Text operations on 8-bit bytes, 1-based like the rules that use them.
#include "convert/files/text_ops.h"

#include <algorithm>

namespace quarvel::text {

std::size_t Pos(std::string_view marker, std::string_view s) {
  if (marker.empty() || s.empty()) return 0;
  const auto at = s.find(marker);
  return at == std::string_view::npos ? 0 : at + 1;
}

void Delete(std::string& s, std::int64_t index, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(s.size());
  if (count < 1 || index < 1 || index > size) return;
  if (count > size - index + 1) count = size - index + 1;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::string TakeBefore(std::string_view s, std::string_view marker) {
  const auto p = Pos(marker, s);
  return p < 2 ? std::string() : std::string(s.substr(0, p - 1));
}

void CutThrough(std::string& s, std::string_view marker) {
  const auto p = static_cast<std::int64_t>(Pos(marker, s));
  Delete(s, 1, p + static_cast<std::int64_t>(marker.size()) - 1);
}

void CutThrough(std::string_view& s, std::string_view marker) {
  const auto p = static_cast<std::int64_t>(Pos(marker, s));
  DeleteFront(s, p + static_cast<std::int64_t>(marker.size()) - 1);
}

void DeleteFront(std::string_view& s, std::int64_t count) {
  if (count < 1) return;
  s.remove_prefix(std::min(s.size(), static_cast<std::size_t>(count)));
}

void CutBefore(std::string& s, std::string_view marker) {
  const auto p = static_cast<std::int64_t>(Pos(marker, s));
  Delete(s, 1, p - 1);
}

void Remove(std::string& s, std::string_view marker) {
  const auto p = static_cast<std::int64_t>(Pos(marker, s));
  if (p > 0) Delete(s, p, static_cast<std::int64_t>(marker.size()));
}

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
  auto is_control = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && is_control(s[begin])) ++begin;
  while (end > begin && is_control(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace quarvel::text
