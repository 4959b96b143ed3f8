// SPDX-License-Identifier: GPL-3.0-or-later
// Running sums, random draws and colour codes of placed pieces.
#include "convert/placement/piece_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quarvel {
namespace {

class PiecePlacementTest : public ::testing::Test {
 protected:
  PiecePlacementTest() { colors.FillColorTable(); }
  ColorTable colors;
  RandomSource random;
};

TEST_F(PiecePlacementTest, IncrementAxesStartOneStepOutAndContinue) {
  TPiecePlacer placer(colors, random);
  const TPlacementOptions options{{TAxisMode::Increment, 400}, {TAxisMode::Increment, 0}, {TAxisMode::Random, 400}};
  for (std::int64_t i = 1; i <= 4; ++i) {
    const auto p = placer.PlaceNext(options, "Red");
    EXPECT_EQ(p.X, 400 * i);
    EXPECT_EQ(p.Y, 0);
    EXPECT_GE(p.Z, 0);
    EXPECT_LT(p.Z, 400);
    EXPECT_EQ(p.ColorCode, "4");
  }
  // Each run has a placer of its own, so the next run starts out again.
  EXPECT_EQ(TPiecePlacer(colors, random).PlaceNext(options, "Red").X, 400);
}

TEST_F(PiecePlacementTest, SumsAdvanceWhateverTheModes) {
  TPiecePlacer placer(colors, random);
  const TPlacementOptions random_x{{TAxisMode::Random, 100}, {TAxisMode::Random, 5}, {TAxisMode::Random, 7}};
  placer.PlaceNext(random_x, "Red");
  placer.PlaceNext(random_x, "Red");
  TPlacementOptions increment_x = random_x;
  increment_x.AxisX.Mode = TAxisMode::Increment;
  EXPECT_EQ(placer.PlaceNext(increment_x, "Red").X, 300);
}

TEST_F(PiecePlacementTest, RandomStepsZeroAndOneGiveZero) {
  TPiecePlacer placer(colors, random);
  const TPlacementOptions options{{TAxisMode::Random, 0}, {TAxisMode::Random, 1}, {TAxisMode::Random, 2000}};
  for (int i = 0; i < 200; ++i) {
    const auto p = placer.PlaceNext(options, "Blue");
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    EXPECT_LT(p.Z, 2000);
  }
}

TEST_F(PiecePlacementTest, EveryPieceTakesThreeDrawsInAxisOrder) {
  RandomSource reference;
  reference.Seed(42);
  random.Seed(42);
  TPiecePlacer placer(colors, random);
  const TPlacementOptions options{{TAxisMode::Increment, 10}, {TAxisMode::Random, 50}, {TAxisMode::Random, 60}};
  for (int i = 0; i < 5; ++i) {
    reference.Draw(10);
    const auto y = reference.Draw(50);
    const auto z = reference.Draw(60);
    const auto p = placer.PlaceNext(options, "Red");
    EXPECT_EQ(p.Y, y);
    EXPECT_EQ(p.Z, z);
  }
}

TEST_F(PiecePlacementTest, SumsPastThirtyTwoBitsKeepTheirTrueValue) {
  TPiecePlacer placer(colors, random);
  placer.SumX = INT32_MAX;
  const TPlacementOptions options{{TAxisMode::Increment, 2000}, {TAxisMode::Increment, 0}, {TAxisMode::Random, 0}};
  EXPECT_EQ(placer.PlaceNext(options, "Red").X, std::int64_t{INT32_MAX} + 2000);
}

TEST(RandomSourceTest, SameSeedSameDrawsAndUniformRange) {
  RandomSource a, b;
  a.Seed(7);
  b.Seed(7);
  std::vector<int> seen(10);
  for (int i = 0; i < 10000; ++i) {
    const auto v = a.Draw(10);
    EXPECT_EQ(v, b.Draw(10));
    ASSERT_LT(v, 10u);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(a.Draw(0), 0u);
}

// Pinned draws for one seed: the same on every platform and every build, so
// a change of generator or of the range reduction shows here first.
TEST(RandomSourceTest, PinnedSequenceForSeed2026) {
  RandomSource random;
  random.Seed(2026);
  const std::uint32_t ranges[] = {400, 2000, 7, 1, 1000000, 4294967295u};
  const std::vector<std::uint32_t> expected = {301, 1720, 1, 0, 995474, 587585256,
                                               284, 1357, 3, 0, 588697, 2285245363u};
  std::vector<std::uint32_t> drawn;
  for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(random.Draw(ranges[i % 6]));
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace quarvel
