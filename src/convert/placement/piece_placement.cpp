// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of one piece.
#include "convert/placement/piece_placement.h"

namespace quarvel {
namespace {

std::uint32_t StepForDraw(const TAxisOption& axis) { return axis.Step > 0 ? static_cast<std::uint32_t>(axis.Step) : 0; }

std::int64_t AxisValue(const TAxisOption& axis, std::int64_t sum, std::uint32_t draw) {
  return axis.Mode == TAxisMode::Increment ? sum : static_cast<std::int64_t>(draw);
}

}  // namespace

std::string ResolveColorCode(const ColorTable& colors, const std::string& name, TColorMode mode) {
  if (mode == TColorMode::GrayPieces) return kGrayColorCode;
  return colors.CodeFor(name, kUnknownColorCode);
}

namespace {

// Clear and append instead of assigning a literal: GCC 12 warns falsely
// (-Wrestrict) about the assignment at -O3 with fortified headers.
void AssignColorCode(std::string& code, const ColorTable& colors, const std::string& name, TColorMode mode) {
  const std::string* found = mode == TColorMode::GrayPieces ? nullptr : colors.FindCode(name);
  if (found != nullptr) {
    code = *found;
    return;
  }
  code.clear();
  code.append(mode == TColorMode::GrayPieces ? kGrayColorCode : kUnknownColorCode);
}

}  // namespace

TPiecePlacement TPiecePlacer::PlaceNext(const TPlacementOptions& options, const std::string& color_name) {
  TPiecePlacement placement;
  Place(options, color_name, &placement);
  return placement;
}

TPiecePlacement TPiecePlacer::PlaceNext(const TPlacementOptions& options, const TInventoryRow& row) {
  TPiecePlacement placement;
  PlaceNext(options, row, &placement);
  return placement;
}

void TPiecePlacer::PlaceNext(const TPlacementOptions& options, const TInventoryRow& row, TPiecePlacement* placement) {
  Place(options, row.ColorName, placement);
  if (row.ColorCode && options.ColorMode == TColorMode::ColorPieces) placement->ColorCode = *row.ColorCode;
}

void TPiecePlacer::Place(const TPlacementOptions& options, const std::string& color_name, TPiecePlacement* placement) {
  SumX += options.AxisX.Step;
  SumY += options.AxisY.Step;
  SumZ += options.AxisZ.Step;
  const std::uint32_t rx = random_.Draw(StepForDraw(options.AxisX));
  const std::uint32_t ry = random_.Draw(StepForDraw(options.AxisY));
  const std::uint32_t rz = random_.Draw(StepForDraw(options.AxisZ));
  // Pieces come row by row, so the colour is mostly the one before.
  if (options.ColorMode != TColorMode::ColorPieces || !last_color_known_ || color_name != last_color_name_) {
    AssignColorCode(last_color_code_, colors_, color_name, options.ColorMode);
    last_color_name_ = color_name;
    last_color_known_ = options.ColorMode == TColorMode::ColorPieces;
  }
  placement->ColorCode = last_color_code_;
  placement->X = AxisValue(options.AxisX, SumX, rx);
  placement->Y = AxisValue(options.AxisY, SumY, ry);
  placement->Z = AxisValue(options.AxisZ, SumZ, rz);
}

}  // namespace quarvel
