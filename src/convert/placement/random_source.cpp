// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform draws by rejection, so results do not depend on the standard
// library's distributions, which differ between platforms.
#include "convert/placement/random_source.h"

#include <chrono>

namespace quarvel {

std::uint64_t RandomSource::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void RandomSource::SeedFromClock() { Seed(ClockSeed()); }

std::uint32_t RandomSource::Draw(std::uint32_t n) {
  if (n == 0) return 0;
  const std::uint64_t range = n;
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t value;
  do {
    value = engine_();
  } while (value >= limit);
  return static_cast<std::uint32_t>(value % range);
}

}  // namespace quarvel
