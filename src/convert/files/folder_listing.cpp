// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of a folder's names, from the platform's listing of both.
#include "convert/files/folder_listing.h"

namespace quarvel::system_files {

std::vector<std::string> FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  EntriesIn(folder, &names, nullptr);
  return names;
}

std::vector<std::string> FolderNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  EntriesIn(folder, nullptr, &names);
  return names;
}

}  // namespace quarvel::system_files
