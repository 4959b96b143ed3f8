// SPDX-License-Identifier: GPL-3.0-or-later
// Which LDraw colour of LDConfig.ldr a Rebrickable colour is placed in.
//
// The rule, by verified facts only: Rebrickable's colour id is taken as the
// LDraw code when LDConfig.ldr has that code, the names agree (letter case,
// blanks, dashes and underscores aside, "Gray" read as "Grey"), the
// translucency is the same and the RGB values agree within kRgbAgreement
// in each channel: the two catalogues give one colour somewhat different
// values (Black is 1B2A34 in LDraw, 05131D at Rebrickable; Bright Light
// Orange's blue 00 against 3D).
// Otherwise the colour is placed in the nearest LDraw colour of the same
// translucency by RGB (the least sum of squared differences, the lower code
// on a tie; never 16 or 24, which stand for the part's parent's colours, nor
// a rubber colour, which only rubber parts come in), and the report calls it
// an approximation. A
// Rebrickable colour without an RGB value, or a name in brackets
// ("[Unknown]", "[No Color/Any Color]"), names no colour: it is placed in 16.
#pragma once

#include <cstdint>
#include <string>

#include "convert/input/built_in_ldraw_colors.h"

namespace quarvel {

inline constexpr int kRgbAgreement = 64;

struct RebrickableColor {
  std::int64_t id = 0;
  std::string name;
  std::string rgb;  // six hex digits, as colors.csv gives them
  bool translucent = false;
};

struct ColorChoice {
  const BuiltInLdrawColor* ldraw = nullptr;  // none: the colour names no colour
  bool approximate = false;
};

ColorChoice ChooseLdrawColor(const RebrickableColor& color);

}  // namespace quarvel
