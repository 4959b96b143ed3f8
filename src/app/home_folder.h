// SPDX-License-Identifier: GPL-3.0-or-later
// The user's home folder, for the platforms whose defaults live under it.
#pragma once

#include <string>

namespace quarvel {

// $HOME, or the account's home folder when HOME is unset or empty; no
// trailing separator.
std::string HomeFolder();

}  // namespace quarvel
