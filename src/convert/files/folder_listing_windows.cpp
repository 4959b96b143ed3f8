// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read through the standard library, which asks the system for
// each entry's type with its name; FAT folders keep no time of change.
#include <filesystem>
#include <system_error>

#include "convert/files/folder_listing.h"
#include "convert/files/utf8_path.h"

namespace quarvel::system_files {

void EntriesIn(const std::string& folder, std::vector<std::string>* files, std::vector<std::string>* folders) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::vector<std::string>* names = it->is_regular_file(ec) ? files : it->is_directory(ec) ? folders : nullptr;
    if (names != nullptr) names->push_back(Utf8FromPath(it->path().filename()));
  }
}

std::string FolderChangeStamp(const std::string&) { return {}; }

}  // namespace quarvel::system_files
