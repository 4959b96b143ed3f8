// SPDX-License-Identifier: GPL-3.0-or-later
// The tray over random inventories: every piece once, in the order of its
// group, and no two boxes touching.
#include "convert/placement/tray_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "convert/placement/tray_check.h"

namespace quarvel {
namespace {

// Takes the low corner first and then the high one, each as x, y, z.
Box MakeBox(float x0, float y0, float z0, float x1, float y1, float z1) {
  Box box;
  const float low[3] = {x0, y0, z0};
  const float high[3] = {x1, y1, z1};
  box.Add(low);
  box.Add(high);
  return box;
}

TEST(TrayLayoutTest, RandomInventoriesArePlacedOnceInOrderWithoutOverlap) {
  constexpr const char* kCategories[] = {"Brick", "Plate", "Tile", "Slope"};
  // Each round seeds its own generator, so the seed in a failure message is enough to repeat that
  // one inventory with the same build.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    std::mt19937 random(seed);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The count may be 0, so an empty inventory has to pass too.
    std::vector<TrayPiece> pieces(static_cast<std::size_t>(uniform(0, 60)));
    for (TrayPiece& piece : pieces) {
      const int code = uniform(0, 6);
      piece.color_code = std::to_string(code);
      // Since 5 and 7 share no factor, codes 0 to 6 give the orders 0, 5, 3, 1, 6, 4, 2: no two
      // colours get the same place.
      piece.color_order = (code * 5) % 7;  // an order other than the codes'
      piece.category = kCategories[uniform(0, 3)];
      // Only eleven names for up to 60 pieces, so part files repeat, and pieces that share one may
      // still have different boxes.
      piece.part_file = std::to_string(uniform(3000, 3010)) + ".DAT";
      // Off-centre and fractional boxes, some very long ones.
      const float x0 = static_cast<float>(uniform(-200, 10)) + 0.25f;
      const float z0 = static_cast<float>(uniform(-90, 10)) - 0.5f;
      // Each side is at least 1 long, so no box is flat, and y 0 lies within its height.
      piece.box = MakeBox(x0, static_cast<float>(uniform(-30, 0)), z0, x0 + static_cast<float>(uniform(1, 400)),
                          static_cast<float>(uniform(1, 30)) + 0.3f, z0 + static_cast<float>(uniform(1, 90)));
    }
    const std::vector<TrayGroup> groups = LayOutTray(pieces);
    EXPECT_EQ(CheckTray(pieces, groups), "") << "seed " << seed;
  }
}

TEST(TrayLayoutTest, AColoursPiecesGoByCategoryThenLargestFootprintFirst) {
  const std::vector<TrayPiece> pieces = {
      {"4", 2, "Plate", "3023.DAT", MakeBox(-20, -4, -10, 20, 8, 10)},
      {"4", 2, "Brick", "3003.DAT", MakeBox(-20, -4, -20, 20, 24, 20)},
      {"15", 1, "Plate", "3020.DAT", MakeBox(-40, -4, -20, 40, 8, 20)},
      {"4", 2, "Brick", "3001.DAT", MakeBox(-40, -4, -20, 40, 24, 20)},
      {"4", 2, "Plate", "3020.DAT", MakeBox(-40, -4, -20, 40, 8, 20)},
  };
  const std::vector<TrayGroup> groups = LayOutTray(pieces);
  // An assertion, because the lines below index both groups.
  ASSERT_EQ(groups.size(), 2u);
  // Its color_order of 1 puts this group first, though its piece is third in the list.
  EXPECT_EQ(groups[0].color_code, "15");
  std::vector<std::size_t> red;
  for (const TrayPlace& place : groups[1].places) red.push_back(place.piece);
  // Bricks come first, 3001 at 80 x 40 before 3003 at 40 x 40, then plates, 3020 at 80 x 40 before
  // 3023 at 40 x 20.
  EXPECT_EQ(red, (std::vector<std::size_t>{3, 1, 4, 0}));
  // Flat on the ground: a brick's bottom at y 0, its studs above.
  EXPECT_EQ(groups[1].places[0].y, -24);
  EXPECT_EQ(CheckTray(pieces, groups), "");
}

}  // namespace
}  // namespace quarvel
