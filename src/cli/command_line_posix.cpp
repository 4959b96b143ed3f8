// Arguments and the terminal are UTF-8 already here.
#include "command_line.h"

namespace quarvel {

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

void UseUtf8Console() {}

}  // namespace quarvel
