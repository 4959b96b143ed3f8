// SPDX-License-Identifier: GPL-3.0-or-later
// Where the running program lives; the settings file sits beside it.
#pragma once

#include <string>

namespace quarvel {

// The folder of the running executable with its trailing separator.
std::string ExecutableFolder();

}  // namespace quarvel
