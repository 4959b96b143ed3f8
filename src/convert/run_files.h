// SPDX-License-Identifier: GPL-3.0-or-later
// Which outputs of a run of several pages would overwrite one of its inputs
// or another page's output, told by what the paths name, not how they are
// spelled, so that links, "..", and a page named twice are all caught
// before anything is written.
#pragma once

#include <string>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel {

struct RunFiles {
  std::vector<std::string> pages;
  std::vector<std::string> other_inputs;  // the parts list, the settings file; empty ones are skipped
  std::string favorites_path;             // empty when the run writes no favourites file
};

struct RunClashes {
  // Not empty when the whole run must fail before its first page.
  std::string run_error;
  // For each page, empty or why it must fail; a page's outputs clash with
  // an earlier page's, never the other way round.
  std::vector<std::string> page_errors;
};

inline constexpr const char* kInputAndOutput = " is both an input and an output of this run";
inline constexpr const char* kAlsoFavorites = " is also the favourites file of this run";

// Looks each path up once.
RunClashes FindClashes(const RunFiles& run, FileSystem& files);

}  // namespace quarvel
