// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments and the terminal are UTF-8 already here, and the shell expands
// name patterns before the program starts.
#include "command_line.h"

namespace quarvel {

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

void UseUtf8Console() {}

std::vector<std::string> ExpandPagePatterns(const std::vector<std::string>& pages) { return pages; }

}  // namespace quarvel
