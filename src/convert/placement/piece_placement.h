// SPDX-License-Identifier: GPL-3.0-or-later
// Where each piece goes and which colour code it gets: per axis a running
// sum (increment) or a fresh random number below the step (random).
#pragma once

#include <cstdint>
#include <string>

#include "convert/placement/color_table.h"
#include "convert/input/page_reader.h"
#include "convert/placement/random_source.h"

namespace quarvel {

enum class AxisMode { Increment, Random };
enum class ColorMode { ColorPieces, GrayPieces };

struct AxisSetting {
  AxisMode mode = AxisMode::Random;
  std::int32_t step = 0;  // 0 to 2000
};

struct PlacementOptions {
  AxisSetting axis_x{AxisMode::Random, 400};
  AxisSetting axis_y{AxisMode::Increment, 0};
  AxisSetting axis_z{AxisMode::Random, 400};
  ColorMode color_mode = ColorMode::ColorPieces;
};

struct PiecePlacement {
  // Wider than the 32 bits the coordinates usually need, so that a running
  // sum of a very long page keeps its true value.
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t z = 0;
  std::string color_code;
};

inline constexpr const char* kUnknownColorCode = "555";
inline constexpr const char* kGrayColorCode = "8";

// The code of the table's last row named name, "555" when none is; "8" for
// every name in gray mode.
std::string ResolveColorCode(const ColorTable& colors, const std::string& name, ColorMode mode);

class PiecePlacer {
 public:
  PiecePlacer(const ColorTable& colors, RandomSource& random) : colors_(colors), random_(random) {}

  // Advances all three sums, makes three random draws (x, y, z) whatever the
  // modes, then picks per axis the sum or the draw.
  PiecePlacement PlaceNext(const PlacementOptions& options, const std::string& color_name);
  // The same for a row: its own colour code when it has one (still "8" in
  // gray mode), else the code of its colour name.
  PiecePlacement PlaceNext(const PlacementOptions& options, const InventoryRow& row);
  // The same into *placement, whose colour code keeps its storage.
  void PlaceNext(const PlacementOptions& options, const InventoryRow& row, PiecePlacement* placement);
  // The next piece of the row *placement was placed for last: the sums and
  // draws as PlaceNext makes them, the colour code left as it is.
  void PlaceAgain(const PlacementOptions& options, PiecePlacement* placement);

  std::int64_t sum_x = 0;
  std::int64_t sum_y = 0;
  std::int64_t sum_z = 0;

 private:
  void Place(const PlacementOptions& options, const std::string& color_name, PiecePlacement* placement);

  const ColorTable& colors_;
  RandomSource& random_;
  bool last_color_known_ = false;
  std::string last_color_name_;
  std::string last_color_code_;
};

}  // namespace quarvel
