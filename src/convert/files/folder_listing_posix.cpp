// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read with readdir: the entry's own type answers for nearly every
// name, without building a path or asking the system again.
#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <string_view>

#include "convert/files/folder_listing.h"

namespace quarvel::system_files {

// Names are appended and the vectors are not cleared first. Either pointer may be null to leave
// that kind out; a folder that cannot be opened leaves both as they were.
void EntriesIn(const std::string& folder, std::vector<std::string>* files, std::vector<std::string>* folders) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    unsigned char type = entry->d_type;
    // Some file systems report no type, and a link's own type does not say what it leads to. Flag
    // 0 makes fstatat follow the link, looked up from the open folder. A link without a target
    // ends as DT_UNKNOWN and is left out.
    if (type == DT_LNK || type == DT_UNKNOWN) {
      struct stat facts;
      type = ::fstatat(::dirfd(listing), entry->d_name, &facts, 0) != 0 ? DT_UNKNOWN
             : S_ISREG(facts.st_mode)                                   ? DT_REG
             : S_ISDIR(facts.st_mode)                                   ? DT_DIR
                                                                        : DT_UNKNOWN;
    }
    // Only a view into the entry, which the next readdir may overwrite; emplace_back copies it in
    // time.
    const std::string_view name = entry->d_name;
    if (type == DT_REG && files != nullptr) files->emplace_back(name);
    if (type == DT_DIR && folders != nullptr && name != "." && name != "..") folders->emplace_back(name);
  }
  ::closedir(listing);
}

std::string FolderChangeStamp(const std::string& folder) {
  struct stat facts;
  if (::stat(folder.c_str(), &facts) != 0) return "none";
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  // A folder time ahead of the clock gives a negative difference and so an empty stamp as well.
  if (now.tv_sec - facts.st_mtim.tv_sec < 2) return {};
  // Device and inode are included so that another folder put at the same path differs even if its
  // time is equal.
  return std::to_string(facts.st_dev) + ':' + std::to_string(facts.st_ino) + ':' +
         std::to_string(facts.st_mtim.tv_sec) + '.' + std::to_string(facts.st_mtim.tv_nsec);
}

}  // namespace quarvel::system_files
