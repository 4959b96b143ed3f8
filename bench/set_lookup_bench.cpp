// SPDX-License-Identifier: GPL-3.0-or-later
// How long a set by its number takes to look up in an imported database,
// minifigures and sub-sets expanded, and a completion of a typed number:
// the median and the slowest of many, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "convert/catalogue/catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

void Report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-32s %6zu runs   median %7.3f ms   slowest %7.3f ms\n", what, ms.size(), ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
    return 2;
  }
  try {
    const auto opened = Clock::now();
    quarvel::Catalogue catalogue(argv[1]);
    std::printf("%-32s %7.3f ms\n", "open (colours read)",
                std::chrono::duration<double, std::milli>(Clock::now() - opened).count());
    std::vector<double> lookups, completions;
    for (int i = 0; i < 2000; ++i) {
      // The made-up download's numbers: 10000-1, 10001-2, 10002-3, ...
      const int n = (i * 7919) % 25000;
      const std::string number = std::to_string(10000 + n) + "-" + std::to_string(1 + n % 3);
      const auto start = Clock::now();
      const quarvel::CatalogueSet set = catalogue.FindSet(number, std::nullopt);
      lookups.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      if (set.lots.empty() && set.unexpanded.empty()) std::printf("%s: no lots\n", number.c_str());
      const auto typed = Clock::now();
      catalogue.MatchingSets(number.substr(0, 3), 20);
      completions.push_back(std::chrono::duration<double, std::milli>(Clock::now() - typed).count());
    }
    Report("set by number, expanded", lookups);
    Report("completion of 3 typed digits", completions);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
