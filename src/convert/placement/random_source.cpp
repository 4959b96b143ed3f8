// SPDX-License-Identifier: GPL-3.0-or-later
// Seeds of the random source from the clock.
#include "convert/placement/random_source.h"

#include <chrono>

namespace quarvel {

std::uint64_t RandomSource::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void RandomSource::SeedFromClock() { Seed(ClockSeed()); }

}  // namespace quarvel
