// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide pseudo-random generator behind random placement.
#pragma once

#include <cstddef>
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
  // The same seed gives the same numbers on every platform: by rejection,
  // not through the standard library's distributions, which differ.
  std::uint32_t Draw(std::uint32_t n) {
    if (n == 0) return 0;
    const std::uint64_t limit = LimitFor(n);
    std::uint64_t value;
    do {
      value = engine_();
    } while (value >= limit);
    return static_cast<std::uint32_t>(value % n);
  }

 private:
  // The values below the largest multiple of n that 64 bits hold are kept.
  // It costs a division, so it is kept for the last few n drawn below: a
  // run draws below the steps of its three axes, piece after piece.
  std::uint64_t LimitFor(std::uint32_t n) {
    for (const KeptLimit& kept : limits_) {
      if (kept.n == n) return kept.limit;
    }
    KeptLimit& slot = limits_[next_slot_];
    next_slot_ = (next_slot_ + 1) % kKeptLimits;
    slot = {n, UINT64_MAX - UINT64_MAX % n};
    return slot.limit;
  }

  static constexpr std::size_t kKeptLimits = 3;
  struct KeptLimit {
    std::uint32_t n = 0;  // 0: no limit kept; n is never 0
    std::uint64_t limit = 0;
  };
  std::mt19937_64 engine_;
  KeptLimit limits_[kKeptLimits];
  std::size_t next_slot_ = 0;
};

}  // namespace quarvel
