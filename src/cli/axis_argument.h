// SPDX-License-Identifier: GPL-3.0-or-later
// The MODE[:STEP] value of the command-line converter's axis options.
#pragma once

#include <optional>
#include <string>

#include "convert/placement/piece_placement.h"

namespace quarvel {

// "increment" or "random", optionally followed by ":" and a step from 0 to
// 2000; without a step the axis keeps fallback's step. Nothing on error.
std::optional<AxisSetting> ParseAxisArgument(const std::string& text, const AxisSetting& fallback);

// The MODE:STEP text of axis, which ParseAxisArgument reads back.
std::string AxisArgumentText(const AxisSetting& axis);

}  // namespace quarvel
