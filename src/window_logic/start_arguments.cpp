// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's own few options.
#include "start_arguments.h"

#include "app/program_identity.h"

namespace quarvel::window_logic {
namespace {

// Turns the command line into one StartArguments value: open the window, print a text and exit, or
// report a usage error. ParseStartArguments goes through the arguments twice, first for help and
// version, then for files and unknown options, so "--bogus --help" prints the help instead of an
// error.
constexpr const char* kUsage =
    "Usage: quarvel [FILE...]\n"
    "Converts saved set inventory pages, BrickLink XML inventories and BrickStore documents into LDraw models.\n"
    "FILE, when given, is selected in its folder at start; of several, the first.\n"
    "\n"
    "  -h, --help     Print this text and exit\n"
    "      --version  Print the version and exit\n"
    "\n"
    "The command-line converter is quarvel-convert.\n";

StartArguments Said(StartArguments::Action action, std::string text) { return {action, std::move(text), {}, 0}; }

}  // namespace

StartArguments ParseStartArguments(const std::vector<std::string>& arguments) {
  // Help and version win over anything else given, as with most programs.
  for (const std::string& argument : arguments) {
    // After "--" even "--help" is a file name, so the search stops here.
    if (argument == "--") break;
    if (argument == "-h" || argument == "--help") return Said(StartArguments::Action::PrintAndExit, kUsage);
    if (argument == "--version") {
      return Said(StartArguments::Action::PrintAndExit,
                  std::string("quarvel ") + kProgramVersion + "\n" + kVersionNotice + "\n");
    }
  }
  StartArguments result;
  bool options_end = false;
  for (const std::string& argument : arguments) {
    if (!options_end && argument == "--") {
      options_end = true;
    } else if (!options_end && argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short to get here and counts as a file.
      return Said(StartArguments::Action::UsageError, "quarvel: unknown option " + argument + " (see --help)\n");
    } else if (result.files_given++ == 0) {
      // Later files are only counted: "a b" gives file "a" and files_given 2.
      result.file = argument;
    }
  }
  return result;
}

}  // namespace quarvel::window_logic
