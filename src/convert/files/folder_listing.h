// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the files in a folder, as the system lists them, one source
// file per platform.
#pragma once

#include <string>
#include <vector>

namespace quarvel::system_files {

// The names of the files (not folders; a link counts as what it points at)
// directly in folder, in no set order; none when there is no such folder or
// it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);

}  // namespace quarvel::system_files
