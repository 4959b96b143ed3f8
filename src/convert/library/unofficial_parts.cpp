// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and listing the unofficial parts folder.
#include "convert/library/unofficial_parts.h"

#include <algorithm>

#include "convert/files/text_ops.h"
#include "convert/library/part_library.h"

namespace quarvel {
namespace {

// The folders in folder (which is empty or ends in a separator) whose name
// is name in any letter case, sorted, so that the same library gives the
// same choice where several spellings stand side by side.
std::vector<std::string> FoldersNamed(FileSystem& files, const std::string& folder, std::string_view name) {
  // The folder itself as the system names it: without its separator, but a
  // root ("/", "C:\") keeps it.
  std::string listed = folder;
  if (listed.empty()) {
    listed = ".";
  } else if (listed.size() > 1 && listed[listed.size() - 2] != ':') {
    listed.pop_back();
  }
  std::vector<std::string> found;
  for (std::string& sub : files.FolderNamesIn(listed)) {
    if (text::EqualsIgnoringCase(sub, name)) found.push_back(folder + sub + "/");
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

void UnofficialParts::Load(const std::string& parts_list_path, FileSystem& files) {
  names_.clear();
  const std::string parts = PartsFolderBeside(parts_list_path);
  const std::string library = parts.substr(0, parts.size() - std::string_view("parts").size());
  for (const std::string& unofficial : FoldersNamed(files, library, "unofficial")) {
    for (const std::string& folder : FoldersNamed(files, unofficial, "parts")) {
      for (std::string& name : files.FileNamesIn(folder.substr(0, folder.size() - 1))) {
        names_.insert(text::LowerAsciiCopy(std::move(name)));
      }
      if (!names_.empty()) return;
    }
  }
}

bool UnofficialParts::Has(const std::string& part_file) const {
  return !names_.empty() && names_.count(text::LowerAsciiCopy(part_file)) != 0;
}

}  // namespace quarvel
