// SPDX-License-Identifier: GPL-3.0-or-later
// The tray's rules checked from the outside: boxes as placed, pairwise.
#include "convert/placement/tray_check.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quarvel {
namespace {

// Re-derives the tray's rules from the finished groups instead of repeating the layout. One walk
// over the groups moves every box to its place and notes the laid order; later passes over the two
// lists test sorting, row width and gaps. boxes and order grow together, so an index means the
// same piece in both. The first broken rule ends the check and becomes the returned text, so the
// later passes can count on valid, unrepeated piece indexes.
struct Placed {
  double min[3];
  double max[3];
};

Placed PlacedBox(const Box& box, const TrayPlace& place) {
  const double at[3] = {static_cast<double>(place.x), static_cast<double>(place.y), static_cast<double>(place.z)};
  Placed placed{};
  for (int i = 0; i < 3; ++i) {
    placed.min[i] = box.min[i] + at[i];
    placed.max[i] = box.max[i] + at[i];
  }
  return placed;
}

// In whole units, as the layout compares them.
double Footprint(const Box& box) {
  // Both ends round outward: a side from -10.5 to 10 counts as 21 units.
  return (std::ceil(box.max[0]) - std::floor(box.min[0])) * (std::ceil(box.max[2]) - std::floor(box.min[2]));
}

}  // namespace

std::string CheckTray(const std::vector<TrayPiece>& pieces, const std::vector<TrayGroup>& groups) {
  std::vector<int> seen(pieces.size(), 0);
  std::vector<Placed> boxes;
  std::vector<std::size_t> order;
  for (const TrayGroup& group : groups) {
    if (group.places.empty()) return "an empty group";
    for (const TrayPlace& place : group.places) {
      // Must come first, since the index is used on seen and pieces right after.
      if (place.piece >= pieces.size()) return "a piece that is not in the inventory";
      if (seen[place.piece]++ != 0) return "piece " + std::to_string(place.piece) + " placed twice";
      const TrayPiece& piece = pieces[place.piece];
      if (piece.color_code != group.color_code) return "piece " + std::to_string(place.piece) + " in another colour";
      const Placed box = PlacedBox(piece.box, place);
      // The layout shifts by whole units, so a bottom at 23.5 moves by -24 and lands on -0.5;
      // anything from -1 to 0 therefore counts as grounded.
      if (box.max[1] > 0 || box.max[1] < -1) return "piece " + std::to_string(place.piece) + " not on the ground";
      boxes.push_back(box);
      order.push_back(place.piece);
    }
  }
  // With repeats and unknown indexes already refused, equal counts prove that no piece was left
  // out.
  if (order.size() != pieces.size()) return "a piece not placed";
  for (std::size_t i = 1; i < order.size(); ++i) {
    const TrayPiece& a = pieces[order[i - 1]];
    const TrayPiece& b = pieces[order[i]];
    if (std::tie(a.color_order, a.color_code) > std::tie(b.color_order, b.color_code)) return "colours out of order";
    if (a.color_code == b.color_code && a.category > b.category) return "categories out of order";
    if (a.color_code == b.color_code && a.category == b.category && Footprint(a.box) < Footprint(b.box)) {
      return "sizes out of order";
    }
  }
  // No row wider than a square of all the footprints with their gaps, or
  // than the widest piece.
  double area = 0;
  double widest = 0;
  double low = 0;
  double high = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = pieces[order[i]].box;
    const double width = std::ceil(box.max[0]) - std::floor(box.min[0]);
    area += (width + kTrayGap) * (std::ceil(box.max[2]) - std::floor(box.min[2]) + kTrayGap);
    widest = std::max(widest, width);
    // low and high start at 0, so the tray's left edge counts even if no box touches it.
    low = std::min(low, boxes[i].min[0]);
    high = std::max(high, boxes[i].max[0]);
  }
  if (high - low > std::max(widest, std::ceil(std::sqrt(area)))) return "a row wider than the tray";
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      bool apart = false;
      // Steps over y, since the boxes all stand on the ground; a full gap along x or z alone is
      // enough.
      for (int axis = 0; axis < 3; axis += 2) {
        apart = apart || boxes[i].max[axis] + static_cast<double>(kTrayGap) <= boxes[j].min[axis] ||
                boxes[j].max[axis] + static_cast<double>(kTrayGap) <= boxes[i].min[axis];
      }
      if (!apart) return "pieces " + std::to_string(order[i]) + " and " + std::to_string(order[j]) + " overlap";
    }
  }
  return {};
}

}  // namespace quarvel
