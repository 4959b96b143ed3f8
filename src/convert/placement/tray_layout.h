// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces laid out flat on the ground as on a sorting tray: a colour
// group after another, in rows, each piece at its box with a gap around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "convert/library/part_geometry.h"

namespace quarvel {

// Room left between two pieces, in LDraw units: half a stud.
inline constexpr std::int64_t kTrayGap = 10;

struct TrayPiece {
  std::string color_code;
  std::int64_t color_order = 0;  // the colour's place in LDConfig.ldr
  std::string category;          // "Brick", "Plate", ...
  std::string part_file;
  Box box;
};

struct TrayPlace {
  std::size_t piece = 0;  // index into the pieces laid out
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t z = 0;
};

struct TrayGroup {
  std::string color_code;
  std::vector<TrayPlace> places;
};

// Groups by colour order, then within a colour by category, then larger
// footprint first, then taller first, then part and input order. Rows run
// along x and follow each other along z, no wider than the side of a square
// of the pieces' footprints with their gaps (or the widest piece); each
// group begins a row. A piece's box lies in y <= 0, its bottom on y = 0.
std::vector<TrayGroup> LayOutTray(const std::vector<TrayPiece>& pieces);

}  // namespace quarvel
