// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a library's unofficial folder, which its parts list leaves
// out: known by their file names alone, listed once per library.
#pragma once

#include <string>
#include <unordered_set>

#include "convert/files/text_file.h"

namespace quarvel {

class UnofficialParts {
 public:
  // Lists the unofficial parts folder beside the parts list at
  // parts_list_path: "Unofficial/parts" as LDraw programs name it, each
  // name in any letter case. No part file is opened.
  void Load(const std::string& parts_list_path, FileSystem& files);
  // Whether the folder holds part_file, in any letter case.
  bool Has(const std::string& part_file) const;

 private:
  std::unordered_set<std::string> names_;  // lower case
};

}  // namespace quarvel
