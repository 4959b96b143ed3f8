// SPDX-License-Identifier: GPL-3.0-or-later
// Runs another program and collects what it printed, the same way on every
// platform, for tests that drive the command-line converter from outside.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quarvel::testing {

struct ProcessResult {
  // The exit status, or -1 when the program could not be started or did not
  // end normally.
  int status = -1;
  // What it printed, with the platform's text line ends read as "\n".
  std::string out;
  std::string err;
};

// Environment variables set for a program, on top of this process's own.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs program (a path, or a name looked up on the search path) with args,
// in folder, without a shell in between.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                         const Environment& environment = {});

// True when the tests run on Windows, for the few behaviours that differ on
// purpose between platforms.
bool OnWindows();

}  // namespace quarvel::testing
