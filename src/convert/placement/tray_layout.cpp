// SPDX-License-Identifier: GPL-3.0-or-later
// Shelf packing of the sorted pieces, in whole LDraw units.
#include "convert/placement/tray_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace quarvel {
namespace {

// Sorts the pieces and sets them down in rows in a single pass. Each box is rounded outward to
// whole units, the summed footprints give the tray's width, and a running x, z and row depth then
// place one piece after another. Only indexes are sorted, so extents and the returned places keep
// referring to the caller's order.
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }
std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }

struct Extent {
  std::int64_t width = 0;  // along x
  std::int64_t depth = 0;  // along z
  std::int64_t height = 0;
};

Extent ExtentOf(const Box& box) {
  return {Ceil(box.max[0]) - Floor(box.min[0]), Ceil(box.max[2]) - Floor(box.min[2]),
          Ceil(box.max[1]) - Floor(box.min[1])};
}

}  // namespace

std::vector<TrayGroup> LayOutTray(const std::vector<TrayPiece>& pieces) {
  std::vector<Extent> extents;
  extents.reserve(pieces.size());
  double area = 0;
  std::int64_t widest = 0;
  for (const TrayPiece& piece : pieces) {
    const Extent& e = extents.emplace_back(ExtentOf(piece.box));
    area += static_cast<double>(e.width + kTrayGap) * static_cast<double>(e.depth + kTrayGap);
    widest = std::max(widest, e.width);
  }
  // Four pieces of 20 by 20 take 4 * 30 * 30 = 3600, so the width is 60: the second ends at 50,
  // the third would end at 80 and starts a new row.
  const std::int64_t tray_width = std::max(widest, static_cast<std::int64_t>(std::ceil(std::sqrt(area))));

  std::vector<std::size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TrayPiece& pa = pieces[a];
    const TrayPiece& pb = pieces[b];
    const Extent& ea = extents[a];
    const Extent& eb = extents[b];
    // a and b trade sides for footprint and height, which makes those two descend while the rest
    // ascend.
    return std::forward_as_tuple(pa.color_order, pa.color_code, pa.category, eb.width * eb.depth, eb.height,
                                 pa.part_file) < std::forward_as_tuple(pb.color_order, pb.color_code, pb.category,
                                                                       ea.width * ea.depth, ea.height, pb.part_file);
  });

  std::vector<TrayGroup> groups;
  std::int64_t x = 0;
  std::int64_t z = 0;
  std::int64_t row_depth = 0;
  for (const std::size_t i : order) {
    const TrayPiece& piece = pieces[i];
    const Extent& e = extents[i];
    const bool new_group = groups.empty() || groups.back().color_code != piece.color_code;
    if (new_group) groups.push_back({piece.color_code, {}});
    // x is 0 only before the first piece, so no empty row is opened there.
    if (x > 0 && (new_group || x + e.width > tray_width)) {
      z += row_depth + kTrayGap;
      x = 0;
      row_depth = 0;
    }
    // Subtracting the box's own minimum puts its edge, not its origin, at x: a minimum of -10 at x
    // = 30 gives 40.
    groups.back().places.push_back(
        {i, x - Floor(piece.box.min[0]), -Ceil(piece.box.max[1]), z - Floor(piece.box.min[2])});
    x += e.width + kTrayGap;
    // The sort goes by area, so the deepest piece need not come first in its row.
    row_depth = std::max(row_depth, e.depth);
  }
  return groups;
}

}  // namespace quarvel
