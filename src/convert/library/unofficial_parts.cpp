// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and listing the unofficial parts folder.
#include "convert/library/unofficial_parts.h"

#include "convert/files/text_ops.h"
#include "convert/library/part_library.h"

namespace quarvel {
namespace {

// The spellings of the folder and of its parts folder that libraries use;
// on a system that matches names in any letter case the first finds it.
constexpr const char* kFolderNames[] = {"Unofficial", "unofficial", "UNOFFICIAL"};
constexpr const char* kPartsNames[] = {"parts", "Parts", "PARTS"};

}  // namespace

void UnofficialParts::Load(const std::string& parts_list_path, FileSystem& files) {
  names_.clear();
  const std::string parts = PartsFolderBeside(parts_list_path);
  const std::string library = parts.substr(0, parts.size() - std::string_view("parts").size());
  for (const char* folder : kFolderNames) {
    for (const char* sub : kPartsNames) {
      for (std::string& name : files.FileNamesIn(library + folder + "/" + sub))
        names_.insert(text::LowerAscii(std::move(name)));
      if (!names_.empty()) return;
    }
  }
}

bool UnofficialParts::Has(const std::string& part_file) const {
  return !names_.empty() && names_.count(text::LowerAscii(part_file)) != 0;
}

}  // namespace quarvel
