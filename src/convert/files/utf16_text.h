// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 bytes as UTF-8, a piece at a time, for pages saved as UTF-16: a
// code unit or surrogate pair split between two pieces is joined, and
// anything that is no character becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace quarvel {

class Utf16ToUtf8 {
 public:
  explicit Utf16ToUtf8(bool big_endian) : big_endian_(big_endian) {}
  // Appends to out what bytes complete.
  void Decode(std::string_view bytes, std::string* out);
  // Appends what an unfinished unit or pair at the end stands for.
  void Finish(std::string* out);

 private:
  void Unit(char16_t unit, std::string* out);

  bool big_endian_;
  bool odd_byte_pending_ = false;
  unsigned char odd_byte_ = 0;
  char16_t high_surrogate_ = 0;  // waiting for its low half; 0 when none is
};

}  // namespace quarvel
