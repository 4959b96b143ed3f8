// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps data it made for the user (the imported Rebrickable
// database), apart from the settings: one source file per platform.
#pragma once

#include <string>

namespace quarvel {

// $XDG_DATA_HOME/quarvel (when absolute, else ~/.local/share/quarvel) on
// POSIX systems, %LOCALAPPDATA%\Quarvel on Windows; no trailing separator.
std::string UserDataFolder();

// The imported Rebrickable database in the user's data folder.
std::string RebrickableDatabasePath();

}  // namespace quarvel
