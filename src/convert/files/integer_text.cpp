// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers from text, decimal or hexadecimal.
#include "convert/files/integer_text.h"

#include <string>

#include "convert/files/errors.h"

namespace quarvel {
namespace {

// Reads an optional sign and base prefix, then builds the value digit by digit in 64 bits.
// DigitValue gives -1 for a character that is no digit of the base, which ParseInteger turns into
// the same error as an empty or oversized number.
int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  return v < base ? v : -1;
}

}  // namespace

std::int32_t ParseInteger(std::string_view text) {
  auto fail = [&]() -> std::int32_t { throw IntegerConversionError(std::string(text)); };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A sign or prefix with no digits, such as "-" or "0x", ends here, as does empty text.
  if (i == text.size()) return fail();
  // The negative side reaches one further: "-2147483648" passes, "2147483648" fails.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return fail();
    value = value * base + digit;
    // Checking after each digit keeps value small enough that the next multiplication cannot
    // overflow 64 bits, however long the text.
    if (value > limit) return fail();
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace quarvel
