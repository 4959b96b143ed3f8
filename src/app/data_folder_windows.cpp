// SPDX-License-Identifier: GPL-3.0-or-later
// The local (not roaming) application data folder: the database is made
// again from the downloads, so it need not follow the user around.
#include "app/data_folder.h"

#include "app/environment_variable.h"

namespace quarvel {

std::string UserDataFolder() { return EnvironmentVariable(L"LOCALAPPDATA") + "\\Quarvel"; }

std::string RebrickableDatabasePath() { return UserDataFolder() + "\\rebrickable.sqlite3"; }

}  // namespace quarvel
