// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments and console as UTF-8 text, per platform.
#pragma once

#include <string>
#include <vector>

namespace quarvel {

// Every argument, the program's name first, in UTF-8. On Windows they come
// from the UTF-16 command line, so that any file name arrives whole, and
// "/?" asks for the help as "--help" does.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the console show the UTF-8 text the program prints, for the rest of
// the run. On Windows a console gets UTF-16 and keeps its code page; a pipe
// or a file gets the UTF-8 bytes.
void UseUtf8Console();

// The pages with each name pattern ("*.htm", "pages\9120-?.xml") replaced by
// the files it matches, sorted by name so that every run takes the same
// order; a pattern that matches nothing stays as it is. On Windows, where
// the shell leaves patterns to the program; elsewhere the pages unchanged.
std::vector<std::string> ExpandPagePatterns(const std::vector<std::string>& pages);

}  // namespace quarvel
