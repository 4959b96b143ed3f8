// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the local part library has a part: in the parts index, as a file
// in the parts folder beside the parts list, which the list leaves out for
// parts the library has moved to a new number, or in its unofficial folder.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "convert/files/text_file.h"
#include "convert/library/parts_folder.h"
#include "convert/library/parts_index.h"

namespace quarvel {

struct PartLookup {
  bool found = false;
  std::string moved_to;     // the new number when the file's title is "~Moved to NEW"
  bool unofficial = false;  // found only in the unofficial folder
};

// Serves one conversion run: each moved part's title is read at most once.
class PartLibrary {
 public:
  // With shared_folder (already pointed at the folder beside the index's
  // list), its listing serves this run; without, the run lists the folder
  // itself on the first part the index lacks.
  PartLibrary(const PartsIndex& index, FileSystem& files, PartsFolder* shared_folder = nullptr);

  // part_file as a row holds it: upper case, ending in ".DAT".
  PartLookup Find(const std::string& part_file);
  bool InIndex(const std::string& part_file) const { return index_.IsPartInIndex(part_file); }
  bool IsAlias(const std::string& part_file) const { return index_.IsAlias(part_file); }
  // Only whether the library has it, without reading a moved part's title.
  bool Has(const std::string& part_file);
  // The latest revision of a part number the library has, by LDraw's
  // letter after the digits: "3023B.DAT" for "3023" when it has 3023a and
  // 3023b; empty when it has none. number is upper case, without ".DAT".
  std::string LatestRevision(const std::string& number);

 private:
  std::string MovedTitleTarget(const std::string& path);

  const PartsIndex& index_;
  FileSystem& files_;
  std::optional<PartsFolder> own_folder_;
  PartsFolder& folder_;
  std::unordered_map<std::string, PartLookup> found_;  // the parts found in the folder
};

// The folder a parts list's part files are in: "parts" beside the list.
std::string PartsFolderBeside(const std::string& parts_list_path);

}  // namespace quarvel
