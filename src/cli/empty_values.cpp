// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the options written with "=" and no value.
#include "empty_values.h"

namespace quarvel {

// Sorts the arguments into names and rest in one pass; a repeated name is kept once, and the
// ending "--" itself stays in rest.
EmptyValues TakeEmptyValues(const std::vector<std::string>& args, const std::set<std::string>& value_options) {
  EmptyValues result;
  bool options_ended = false;
  for (const std::string& arg : args) {
    if (arg == "--") options_ended = true;
    // "--seed=" has 7 characters, so substr(2, 4) gives "seed".
    const bool empty_value = !options_ended && arg.size() > 3 && arg.starts_with("--") && arg.ends_with("=") &&
                             value_options.contains(arg.substr(2, arg.size() - 3));
    if (empty_value)
      result.names.insert(arg.substr(2, arg.size() - 3));
    else
      result.rest.push_back(arg);
  }
  return result;
}

}  // namespace quarvel
