// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 to UTF-8 over pieces of bytes.
#include "convert/files/utf16_text.h"

namespace quarvel {
namespace {

// Decode pairs bytes into 16-bit units, Unit joins units into code points, and AppendUtf8 writes
// those as one to four bytes. A lone byte or high surrogate is held in the object between calls,
// so pieces may split anywhere. Finish has to follow the last piece, or a held half vanishes
// without a U+FFFD.
constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

void Utf16ToUtf8::Decode(std::string_view bytes, std::string* out) {
  for (const char byte : bytes) {
    if (!odd_byte_pending_) {
      odd_byte_ = static_cast<unsigned char>(byte);
      odd_byte_pending_ = true;
      continue;
    }
    odd_byte_pending_ = false;
    const auto second = static_cast<unsigned char>(byte);
    Unit(static_cast<char16_t>(big_endian_ ? (odd_byte_ << 8) | second : (second << 8) | odd_byte_), out);
  }
}

void Utf16ToUtf8::Unit(char16_t unit, std::string* out) {
  if (high_surrogate_ != 0) {
    const char16_t high = high_surrogate_;
    high_surrogate_ = 0;
    if (IsLow(unit)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00), out);
      return;
    }
    // The held half had no partner; the current unit still goes on below, as it may be a character
    // or a new high half.
    AppendUtf8(kReplacement, out);
  }
  if (IsHigh(unit)) {
    high_surrogate_ = unit;
  } else {
    AppendUtf8(IsLow(unit) ? kReplacement : unit, out);
  }
}

void Utf16ToUtf8::Finish(std::string* out) {
  // A held surrogate and a stray byte together give one U+FFFD, not two.
  if (high_surrogate_ != 0 || odd_byte_pending_) AppendUtf8(kReplacement, out);
  high_surrogate_ = 0;
  odd_byte_pending_ = false;
}

}  // namespace quarvel
