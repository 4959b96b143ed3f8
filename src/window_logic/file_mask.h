// SPDX-License-Identifier: GPL-3.0-or-later
// The file list's mask: ";"-separated file name patterns with "*" and "?".
// Letter case does not matter, and a pattern whose extension has three
// letters also matches longer extensions that start with them, so "*.htm"
// lists "set.html".
#pragma once

#include <string>
#include <vector>

namespace quarvel::window_logic {

class FileMask {
 public:
  explicit FileMask(const std::string& mask);
  // Whether file_name (UTF-8) matches one of the patterns.
  bool Matches(const std::string& file_name) const;

 private:
  struct Pattern {
    std::string text;
    bool three_letter_extension = false;
  };
  std::vector<Pattern> patterns_;
};

}  // namespace quarvel::window_logic
