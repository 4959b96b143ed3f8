// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read with readdir: the entry's own type answers for nearly every
// name, without building a path or asking the system again.
#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <string_view>

#include "convert/files/folder_listing.h"

namespace quarvel::system_files {

namespace {

// The names in folder whose entries are of type kind (S_IFREG, S_IFDIR).
std::vector<std::string> NamesOfType(const std::string& folder, mode_t kind) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return names;
  const unsigned char listed_type = kind == S_IFDIR ? DT_DIR : DT_REG;
  while (const dirent* entry = ::readdir(listing)) {
    bool wanted = entry->d_type == listed_type;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat facts;
      wanted = ::fstatat(::dirfd(listing), entry->d_name, &facts, 0) == 0 && (facts.st_mode & S_IFMT) == kind;
    }
    if (!wanted) continue;
    const std::string_view name = entry->d_name;
    if (kind == S_IFDIR && (name == "." || name == "..")) continue;
    names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

}  // namespace

std::vector<std::string> FileNamesIn(const std::string& folder) { return NamesOfType(folder, S_IFREG); }

std::vector<std::string> FolderNamesIn(const std::string& folder) { return NamesOfType(folder, S_IFDIR); }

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
