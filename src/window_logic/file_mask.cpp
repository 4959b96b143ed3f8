// SPDX-License-Identifier: GPL-3.0-or-later
// Wildcard matching without case, on bytes: a UTF-8 letter outside ASCII
// matches only itself.
#include "file_mask.h"

#include <algorithm>
#include <cctype>

namespace quarvel::window_logic {
namespace {

// Blanks inside the text stay, since file names may contain them. Text of blanks alone gives an
// empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The casts are needed because tolower is undefined for negative values, which bytes above 127
// have where char is signed.
bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Iterative glob match with one step of backtracking per "*".
bool Glob(const std::string& pattern, const std::string& name) {
  // star is the place of the last "*" met, and resume the place in name where the text after that
  // "*" was last tried.
  std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // The last "*" takes one more byte and the rest is tried again. With "*.htm" on "a.b.htm",
      // the try at the first dot fails on "b", and the one at the second dot succeeds.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

// Empty parts are dropped, so an empty mask or ";" leaves no pattern and matches no file.
FileMask::FileMask(const std::string& mask) {
  std::size_t start = 0;
  while (start <= mask.size()) {
    // Without a further ";" find gives npos, which min turns into the end of the mask; start then
    // moves past it and ends the loop.
    const std::size_t end = std::min(mask.find(';', start), mask.size());
    const std::string text = Trimmed(mask.substr(start, end - start));
    start = end + 1;
    if (text.empty()) continue;
    const auto dot = text.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // True for "*.htm", but not for "*.ht?" or "*.h*", whose wildcards already say how far the
    // extension may go.
    patterns_.push_back({text, dot != std::string::npos && extension.size() == 3 &&
                                   extension.find_first_of("*?") == std::string::npos});
  }
}

bool FileMask::Matches(const std::string& file_name) const {
  const auto dot = file_name.rfind('.');
  // For "set.html" the dot is at 3 and four letters follow it, so the name is also tried cut to
  // its first 7 bytes, "set.htm".
  const bool long_extension = dot != std::string::npos && file_name.size() - dot - 1 > 3;
  for (const Pattern& pattern : patterns_) {
    if (Glob(pattern.text, file_name)) return true;
    // "*.htm" also lists "set.html": the extension is compared on its first three letters.
    if (pattern.three_letter_extension && long_extension && Glob(pattern.text, file_name.substr(0, dot + 4))) {
      return true;
    }
  }
  return false;
}

}  // namespace quarvel::window_logic
