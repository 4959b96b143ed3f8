// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read through the standard library, which asks the system for
// each entry's type with its name; FAT folders keep no time of change.
#include <filesystem>
#include <system_error>

#include "convert/files/folder_listing.h"
#include "convert/files/utf8_path.h"

namespace quarvel::system_files {

namespace {

// The names in folder whose entries is_wanted(entry, ec) takes.
template <typename Wanted>
std::vector<std::string> NamesOf(const std::string& folder, Wanted is_wanted) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (is_wanted(*it, ec)) names.push_back(Utf8FromPath(it->path().filename()));
  }
  return names;
}

}  // namespace

std::vector<std::string> FileNamesIn(const std::string& folder) {
  return NamesOf(folder, [](const auto& entry, std::error_code& ec) { return entry.is_regular_file(ec); });
}

std::vector<std::string> FolderNamesIn(const std::string& folder) {
  return NamesOf(folder, [](const auto& entry, std::error_code& ec) { return entry.is_directory(ec); });
}

std::string FolderChangeStamp(const std::string&) { return {}; }

}  // namespace quarvel::system_files
