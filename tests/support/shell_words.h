// SPDX-License-Identifier: GPL-3.0-or-later
// A shell failure in the English words the windows give it, for tests that
// compare what the shell layer answered.
#pragma once

#include <string>

#include "app/shell_open.h"

namespace quarvel::testing {

// Empty for success.
inline std::string Said(const ShellResult& result) {
  if (!result) return {};
  return std::string(result->starting ? "Cannot start " : "Cannot open ") + result->reason.File() + ": " +
         WithSystemExplanation(result->reason.what(), result->reason);
}

}  // namespace quarvel::testing
