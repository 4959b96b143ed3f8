// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read with readdir: the entry's own type answers for nearly every
// name, without building a path or asking the system again.
#include <dirent.h>
#include <sys/stat.h>

#include <ctime>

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

std::string FolderChangeStamp(const std::string& folder) {
  struct stat facts;
  if (::stat(folder.c_str(), &facts) != 0) return "none";
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec - facts.st_mtim.tv_sec < 2) return {};
  return std::to_string(facts.st_dev) + ':' + std::to_string(facts.st_ino) + ':' +
         std::to_string(facts.st_mtim.tv_sec) + '.' + std::to_string(facts.st_mtim.tv_nsec);
}

}  // namespace quarvel::system_files
