// SPDX-License-Identifier: GPL-3.0-or-later
// Which outputs of a run of several pages would overwrite one of its inputs
// or another page's output, told by what the paths name, not how they are
// spelled, so that links, "..", and a page named twice are all caught
// before anything is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "convert/files/text_file.h"

namespace quarvel {

struct RunFiles {
  std::vector<std::string> pages;
  // The parts list, the settings file, the window's state file; empty ones
  // are skipped.
  std::vector<std::string> other_inputs;
  std::string favorites_path;  // empty when the run writes no favourites file
};

struct RunClashes {
  // Set when the whole run must fail before its first page: the favourites
  // file, which every page writes, is an input or any page's output.
  std::optional<Error> run_error;
  // For each page, nothing or why it must fail; a page's outputs clash with
  // an earlier page's, never the other way round.
  std::vector<std::optional<Error>> page_errors;
};

// Looks each path up once.
RunClashes FindClashes(const RunFiles& run, FileSystem& files);

// For a run of a single page: raises the clash that keeps it from running.
void CheckOnePageRun(const RunFiles& run, FileSystem& files);

}  // namespace quarvel
