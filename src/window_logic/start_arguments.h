// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: "--help" and "--version" answer
// without a window (and without a display); the first FILE is selected at
// start (a file manager may give several).
#pragma once

#include <string>
#include <vector>

namespace quarvel::window_logic {

struct StartArguments {
  enum class Action { OpenWindow, PrintAndExit, UsageError };
  Action action = Action::OpenWindow;
  // What to print (standard output for PrintAndExit, standard error for a
  // UsageError).
  std::string text;
  // The file to select at start, the first given; empty for none.
  std::string file;
  // How many files were given.
  std::size_t files_given = 0;
};

// arguments without the program's own name. Toolkit options the toolkit
// takes out itself never reach here.
StartArguments ParseStartArguments(const std::vector<std::string>& arguments);

}  // namespace quarvel::window_logic
