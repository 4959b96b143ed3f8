// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of MODE[:STEP].
#include "axis_argument.h"

namespace quarvel {

// Takes the mode from the text before the first colon and starts from a copy of fallback, so its
// step survives unless a colon follows. AxisArgumentText writes the step every time, which makes
// reading it back independent of fallback.
std::optional<AxisSetting> ParseAxisArgument(const std::string& text, const AxisSetting& fallback) {
  const auto colon = text.find(':');
  const std::string mode = text.substr(0, colon);
  AxisSetting axis = fallback;
  if (mode == "increment") {
    axis.mode = AxisMode::Increment;
  } else if (mode == "random") {
    axis.mode = AxisMode::Random;
  } else {
    return std::nullopt;
  }
  if (colon == std::string::npos) return axis;
  const std::string step = text.substr(colon + 1);
  // At most four digits keep stoi from throwing: "0050" gives 50, while "2001" passes here and
  // fails the range check.
  if (step.empty() || step.size() > 4 || step.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  axis.step = std::stoi(step);
  if (axis.step > 2000) return std::nullopt;
  return axis;
}

std::string AxisArgumentText(const AxisSetting& axis) {
  return (axis.mode == AxisMode::Increment ? "increment:" : "random:") + std::to_string(axis.step);
}

}  // namespace quarvel
