// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the files and folders in a folder, as the system lists them,
// one source file per platform.
#pragma once

#include <string>
#include <vector>

namespace quarvel::system_files {

// The names of the files (not folders; a link counts as what it points at)
// directly in folder, in no set order; none when there is no such folder or
// it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);

// The names of the folders directly in folder, as FileNamesIn names files,
// without "." and "..".
std::vector<std::string> FolderNamesIn(const std::string& folder);

// Both, from one listing.
void EntriesIn(const std::string& folder, std::vector<std::string>* files, std::vector<std::string>* folders);

// A text that changes whenever files are added to, removed from or renamed
// in folder; "none" when there is no folder. Empty when that cannot be told:
// where folders keep no such time, and for a folder changed in the last two
// seconds, as a second change within the same tick of the clock would leave
// the time as it was.
std::string FolderChangeStamp(const std::string& folder);

}  // namespace quarvel::system_files
