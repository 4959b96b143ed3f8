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
  // Without the fill, "Red" would resolve to 555 and the checks for code 4 would fail.
  PiecePlacementTest() { colors_.FillColorTable(); }
  ColorTable colors_;
  RandomSource random_;
};

// The step is added before the position is taken, so x runs 400, 800, 1200, 1600 and never 0. A
// step of 0 keeps y at 0.
TEST_F(PiecePlacementTest, IncrementAxesStartOneStepOutAndContinue) {
  PiecePlacer placer(colors_, random_);
  const PlacementOptions options{{AxisMode::Increment, 400}, {AxisMode::Increment, 0}, {AxisMode::Random, 400}};
  for (std::int64_t i = 1; i <= 4; ++i) {
    const auto p = placer.PlaceNext(options, "Red");
    EXPECT_EQ(p.x, 400 * i);
    EXPECT_EQ(p.y, 0);
    EXPECT_GE(p.z, 0);
    EXPECT_LT(p.z, 400);
    EXPECT_EQ(p.color_code, "4");
  }
  // Each run has a placer of its own, so the next run starts out again.
  EXPECT_EQ(PiecePlacer(colors_, random_).PlaceNext(options, "Red").x, 400);
}

// Two random placements each still add 100 to the x sum, so the third, now in increment mode,
// lands on 300 rather than 100.
TEST_F(PiecePlacementTest, SumsAdvanceWhateverTheModes) {
  PiecePlacer placer(colors_, random_);
  const PlacementOptions random_x{{AxisMode::Random, 100}, {AxisMode::Random, 5}, {AxisMode::Random, 7}};
  placer.PlaceNext(random_x, "Red");
  placer.PlaceNext(random_x, "Red");
  PlacementOptions increment_x = random_x;
  increment_x.axis_x.mode = AxisMode::Increment;
  EXPECT_EQ(placer.PlaceNext(increment_x, "Red").x, 300);
}

// A draw lies from 0 up to one below its step, so a step of 1 leaves only 0. A step of 0 gives 0
// as well.
TEST_F(PiecePlacementTest, RandomStepsZeroAndOneGiveZero) {
  PiecePlacer placer(colors_, random_);
  const PlacementOptions options{{AxisMode::Random, 0}, {AxisMode::Random, 1}, {AxisMode::Random, 2000}};
  for (int i = 0; i < 200; ++i) {
    const auto p = placer.PlaceNext(options, "Blue");
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_LT(p.z, 2000);
  }
}

TEST_F(PiecePlacementTest, EveryPieceTakesThreeDrawsInAxisOrder) {
  RandomSource reference;
  reference.Seed(42);
  random_.Seed(42);
  PiecePlacer placer(colors_, random_);
  const PlacementOptions options{{AxisMode::Increment, 10}, {AxisMode::Random, 50}, {AxisMode::Random, 60}};
  for (int i = 0; i < 5; ++i) {
    // The x axis uses up a draw even in increment mode. This result is thrown away just to keep
    // both generators in step; without it, y would be compared with the wrong draw.
    reference.Draw(10);
    const auto y = reference.Draw(50);
    const auto z = reference.Draw(60);
    const auto p = placer.PlaceNext(options, "Red");
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.z, z);
  }
}

TEST_F(PiecePlacementTest, SumsPastThirtyTwoBitsKeepTheirTrueValue) {
  PiecePlacer placer(colors_, random_);
  // Starting at 2147483647, one step of 2000 must give 2147485647. The expected value is widened
  // before the addition so that it can't overflow either.
  placer.sum_x = INT32_MAX;
  const PlacementOptions options{{AxisMode::Increment, 2000}, {AxisMode::Increment, 0}, {AxisMode::Random, 0}};
  EXPECT_EQ(placer.PlaceNext(options, "Red").x, std::int64_t{INT32_MAX} + 2000);
}

TEST(RandomSourceTest, SameSeedSameDrawsAndUniformRange) {
  RandomSource a, b;
  a.Seed(7);
  b.Seed(7);
  std::vector<int> seen(10);
  for (int i = 0; i < 10000; ++i) {
    const auto v = a.Draw(10);
    EXPECT_EQ(v, b.Draw(10));
    // This has to stop the test on failure, because v is the index into the ten counters on the
    // next line.
    ASSERT_LT(v, 10u);
    ++seen[v];
  }
  // An even spread puts about 1000 of the 10000 draws on each value. The bound of 800 leaves room
  // for chance, and the fixed seed makes the outcome repeatable.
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
  // The six ranges are used twice in order, one row of expected values per pass, so changing a
  // range or its place means pinning the values again.
  for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(random.Draw(ranges[i % 6]));
  EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace quarvel
