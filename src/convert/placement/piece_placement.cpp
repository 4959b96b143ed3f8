// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of one piece.
#include "convert/placement/piece_placement.h"

namespace quarvel {
namespace {

// Gives each piece its coordinates and colour code. The PlaceNext overloads go through Place,
// which calls PlaceAgain for the coordinates and then sets the code. The running sums and the
// random source carry over from piece to piece, so results depend on the order of calls.
std::uint32_t StepForDraw(const AxisSetting& axis) { return axis.step > 0 ? static_cast<std::uint32_t>(axis.step) : 0; }

std::int64_t AxisValue(const AxisSetting& axis, std::int64_t sum, std::uint32_t draw) {
  return axis.mode == AxisMode::Increment ? sum : static_cast<std::int64_t>(draw);
}

}  // namespace

std::string ResolveColorCode(const ColorTable& colors, const std::string& name, ColorMode mode) {
  if (mode == ColorMode::GrayPieces) return kGrayColorCode;
  return colors.CodeFor(name, kUnknownColorCode);
}

namespace {

// Clear and append instead of assigning a literal: GCC 12 warns falsely
// (-Wrestrict) about the assignment at -O3 with fortified headers.
void AssignColorCode(std::string& code, const ColorTable& colors, const std::string& name, ColorMode mode) {
  const std::string* found = mode == ColorMode::GrayPieces ? nullptr : colors.FindCode(name);
  if (found != nullptr) {
    code = *found;
    return;
  }
  code.clear();
  code.append(mode == ColorMode::GrayPieces ? kGrayColorCode : kUnknownColorCode);
}

}  // namespace

PiecePlacement PiecePlacer::PlaceNext(const PlacementOptions& options, const std::string& color_name) {
  PiecePlacement placement;
  Place(options, color_name, &placement);
  return placement;
}

PiecePlacement PiecePlacer::PlaceNext(const PlacementOptions& options, const InventoryRow& row) {
  PiecePlacement placement;
  PlaceNext(options, row, &placement);
  return placement;
}

void PiecePlacer::PlaceNext(const PlacementOptions& options, const InventoryRow& row, PiecePlacement* placement) {
  Place(options, row.color_name, placement);
  // Comes after Place, so the row's own code replaces only the placement's copy; last_color_code_
  // keeps the code found for the name, which the next row may reuse.
  if (row.color_code && options.color_mode == ColorMode::ColorPieces) placement->color_code = *row.color_code;
}

void PiecePlacer::PlaceAgain(const PlacementOptions& options, PiecePlacement* placement) {
  // The sums advance before they are read: from 0 with step 20, the first piece gets 20 and the
  // second 40.
  sum_x += options.axis_x.step;
  sum_y += options.axis_y.step;
  sum_z += options.axis_z.step;
  // Leaving out the draw of an Increment axis with a positive step would shift the later numbers
  // of the same seed. A step of 0 draws 0 and uses up no random value.
  const std::uint32_t rx = random_.Draw(StepForDraw(options.axis_x));
  const std::uint32_t ry = random_.Draw(StepForDraw(options.axis_y));
  const std::uint32_t rz = random_.Draw(StepForDraw(options.axis_z));
  placement->x = AxisValue(options.axis_x, sum_x, rx);
  placement->y = AxisValue(options.axis_y, sum_y, ry);
  placement->z = AxisValue(options.axis_z, sum_z, rz);
}

void PiecePlacer::Place(const PlacementOptions& options, const std::string& color_name, PiecePlacement* placement) {
  PlaceAgain(options, placement);
  // Pieces come row by row, so the colour is mostly the one before.
  if (options.color_mode != ColorMode::ColorPieces || !last_color_known_ || color_name != last_color_name_) {
    AssignColorCode(last_color_code_, colors_, color_name, options.color_mode);
    last_color_name_ = color_name;
    // Gray mode marks the kept code as unknown, so a later call in colour mode looks the name up
    // again instead of reusing "8".
    last_color_known_ = options.color_mode == ColorMode::ColorPieces;
  }
  placement->color_code = last_color_code_;
}

}  // namespace quarvel
