// SPDX-License-Identifier: GPL-3.0-or-later
// A rule every input must keep: when it does not, the target stops the
// process, which the fuzzer records as a finding and the replay test as a
// failure.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition)                                                         \
  do {                                                                                  \
    if (!(condition)) {                                                                 \
      std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)
