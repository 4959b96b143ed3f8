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

enum class TAxisMode { Increment, Random };
enum class TColorMode { ColorPieces, GrayPieces };

struct TAxisOption {
  TAxisMode Mode = TAxisMode::Random;
  std::int32_t Step = 0;  // 0 to 2000
};

struct TPlacementOptions {
  TAxisOption AxisX{TAxisMode::Random, 400};
  TAxisOption AxisY{TAxisMode::Increment, 0};
  TAxisOption AxisZ{TAxisMode::Random, 400};
  TColorMode ColorMode = TColorMode::ColorPieces;
};

struct TPiecePlacement {
  // Wider than the 32 bits the coordinates usually need, so that a running
  // sum of a very long page keeps its true value.
  std::int64_t X = 0;
  std::int64_t Y = 0;
  std::int64_t Z = 0;
  std::string ColorCode;
};

inline constexpr const char* kUnknownColorCode = "555";
inline constexpr const char* kGrayColorCode = "8";

// The code of the table's last row named name, "555" when none is; "8" for
// every name in gray mode.
std::string ResolveColorCode(const ColorTable& colors, const std::string& name, TColorMode mode);

class TPiecePlacer {
 public:
  TPiecePlacer(const ColorTable& colors, RandomSource& random) : colors_(colors), random_(random) {}

  // Advances all three sums, makes three random draws (x, y, z) whatever the
  // modes, then picks per axis the sum or the draw.
  TPiecePlacement PlaceNext(const TPlacementOptions& options, const std::string& color_name);
  // The same for a row: its own colour code when it has one (still "8" in
  // gray mode), else the code of its colour name.
  TPiecePlacement PlaceNext(const TPlacementOptions& options, const TInventoryRow& row);
  // The same into *placement, whose colour code keeps its storage.
  void PlaceNext(const TPlacementOptions& options, const TInventoryRow& row, TPiecePlacement* placement);

  std::int64_t SumX = 0;
  std::int64_t SumY = 0;
  std::int64_t SumZ = 0;

 private:
  void Place(const TPlacementOptions& options, const std::string& color_name, TPiecePlacement* placement);

  const ColorTable& colors_;
  RandomSource& random_;
  bool last_color_known_ = false;
  std::string last_color_name_;
  std::string last_color_code_;
};

}  // namespace quarvel
