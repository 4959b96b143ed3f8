// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide pseudo-random generator behind random placement.
#pragma once

#include <cstdint>
#include <random>

namespace quarvel {

class RandomSource {
 public:
  RandomSource() : engine_(0) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Seeds from the clock's high-resolution counter.
  void SeedFromClock();
  // The seed SeedFromClock would use now.
  static std::uint64_t ClockSeed();
  // A uniformly distributed whole number from 0 to n - 1; 0 when n is 0.
  // The same seed gives the same numbers on every platform.
  std::uint32_t Draw(std::uint32_t n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace quarvel
