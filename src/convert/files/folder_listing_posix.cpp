// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read with readdir: the entry's own type answers for nearly every
// name, without building a path or asking the system again.
#include <dirent.h>
#include <sys/stat.h>

#include "convert/files/folder_listing.h"

namespace quarvel::system_files {

std::vector<std::string> FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat facts;
      file = ::fstatat(::dirfd(listing), entry->d_name, &facts, 0) == 0 && S_ISREG(facts.st_mode);
    }
    if (file) names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

}  // namespace quarvel::system_files
