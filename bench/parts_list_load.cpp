// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a parts list into the index, against a plain getline loop over the
// same file, in one process and alternating, so that both see the same warm
// file cache. Prints min and median CPU time and the ratio of medians.
// Usage: quarvel_parts_list_load PARTS_LIST [ROUNDS]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "convert/library/parts_index.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long GetlineLoop(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) std::exit(1);
  char* line = nullptr;
  std::size_t cap = 0;
  long lines = 0;
  while (getline(&line, &cap, f) >= 0) ++lines;
  std::free(line);
  std::fclose(f);
  return lines;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string path = argv[1];
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
  std::vector<double> plain, load, ratio;
  long lines = 0;
  for (int r = 0; r < rounds; ++r) {
    double t0 = ThreadSeconds();
    lines = GetlineLoop(path.c_str());
    double t1 = ThreadSeconds();
    {
      quarvel::PartsIndex index;
      index.LoadPartsIndex(path, quarvel::RealFileSystem());
      // The first lookup: a structure built lazily would be paid for here.
      if (index.IsPartInIndex("3001.DAT") == (index.PartsCount() < 0)) std::printf(" ");
      const double t2 = ThreadSeconds();
      if (index.PartsCount() != lines)
        std::fprintf(stderr, "count %lld != %ld\n", (long long)index.PartsCount(), lines);
      plain.push_back(t1 - t0);
      load.push_back(t2 - t1);
      ratio.push_back((t2 - t1) / (t1 - t0));
    }
  }
  std::printf("%-38s  cpu  getline min/med %7.2f/%7.2f ms  load min/med %7.2f/%7.2f ms  ratio min/med %5.2f/%5.2f\n",
              "parts-list load (in-process)", *std::min_element(plain.begin(), plain.end()) * 1e3, Median(plain) * 1e3,
              *std::min_element(load.begin(), load.end()) * 1e3, Median(load) * 1e3,
              *std::min_element(load.begin(), load.end()) / *std::min_element(plain.begin(), plain.end()),
              Median(ratio));
  return 0;
}
