// SPDX-License-Identifier: GPL-3.0-or-later
// "--name=" with nothing after the "=": an empty value, which the argument
// parser would otherwise take from the next argument.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace quarvel {

struct EmptyValues {
  std::vector<std::string> rest;  // the other arguments, in their order
  std::set<std::string> names;    // options given as "--name=", without "--"
};

// Takes every "--name=" whose name is in value_options out of args, up to a
// "--" that ends the options.
EmptyValues TakeEmptyValues(const std::vector<std::string>& args, const std::set<std::string>& value_options);

}  // namespace quarvel
