// The program's arguments and console as UTF-8 text, per platform.
#pragma once

#include <string>
#include <vector>

namespace quarvel {

// Every argument, the program's name first, in UTF-8. On Windows they come
// from the UTF-16 command line, so that any file name arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the console show the UTF-8 text the program prints.
void UseUtf8Console();

}  // namespace quarvel
