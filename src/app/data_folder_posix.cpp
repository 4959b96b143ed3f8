// SPDX-License-Identifier: GPL-3.0-or-later
// The XDG base directory rule for user data.
#include "app/data_folder.h"

#include <cstdlib>

#include "app/home_folder.h"

namespace quarvel {

std::string UserDataFolder() {
  if (const char* env = std::getenv("XDG_DATA_HOME"); env != nullptr && env[0] == '/') {
    return std::string(env) + "/quarvel";
  }
  return HomeFolder() + "/.local/share/quarvel";
}

std::string RebrickableDatabasePath() { return UserDataFolder() + "/rebrickable.sqlite3"; }

}  // namespace quarvel
