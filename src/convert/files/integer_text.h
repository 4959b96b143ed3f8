// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole number from text the way the inventory quantities are read.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarvel {

// Optional leading blanks, an optional sign, then decimal digits, or hex
// digits after "$", "x", "X", "0x" or "0X". Nothing may follow and the value
// must fit a 32-bit signed integer; anything else raises
// IntegerConversionError naming the text.
std::int32_t ParseInteger(std::string_view text);

}  // namespace quarvel
