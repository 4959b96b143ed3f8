// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of MODE[:STEP].
#include "axis_argument.h"

namespace quarvel {

std::optional<TAxisOption> ParseAxisArgument(const std::string& text, const TAxisOption& fallback) {
  const auto colon = text.find(':');
  const std::string mode = text.substr(0, colon);
  TAxisOption axis = fallback;
  if (mode == "increment") {
    axis.Mode = TAxisMode::Increment;
  } else if (mode == "random") {
    axis.Mode = TAxisMode::Random;
  } else {
    return std::nullopt;
  }
  if (colon == std::string::npos) return axis;
  const std::string step = text.substr(colon + 1);
  if (step.empty() || step.size() > 4 || step.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  axis.Step = std::stoi(step);
  if (axis.Step > 2000) return std::nullopt;
  return axis;
}

std::string AxisArgumentText(const TAxisOption& axis) {
  return (axis.Mode == TAxisMode::Increment ? "increment:" : "random:") + std::to_string(axis.Step);
}

}  // namespace quarvel
