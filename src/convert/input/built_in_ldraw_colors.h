// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour of LDConfig.ldr with its RGB value and translucency, from the
// table generated at build time.
#pragma once

#include <cstdint>
#include <span>

namespace quarvel {

struct BuiltInLdrawColor {
  int code;
  const char* name;   // underscores shown as blanks
  std::uint32_t rgb;  // 0xRRGGBB
  bool translucent;   // an ALPHA below 255
};

// Sorted by code.
std::span<const BuiltInLdrawColor> BuiltInLdrawColors();

}  // namespace quarvel
