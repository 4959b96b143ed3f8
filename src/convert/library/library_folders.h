// SPDX-License-Identifier: GPL-3.0-or-later
// An index of an LDraw library's folders, each listed once: the file a
// reference names, found the way LDraw programs search, in any letter case.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "convert/files/text_file.h"

namespace quarvel {

class LibraryFolders {
 public:
  // Lists parts/, parts/s/, p/, p/48/ and the same under Unofficial/ below
  // root, each folder's name matched in any letter case. Never changes
  // afterwards, so that jobs running side by side can share one.
  LibraryFolders(const std::string& root, FileSystem& files);

  // The path of the file a type 1 line or a row names ("3001.dat",
  // "s\3001s01.dat", "48/4-4cyli.dat"), nullptr when the library has none.
  const std::string* Find(std::string_view reference) const;
  // LDConfig.ldr at the root, empty when there is none.
  const std::string& ColorFile() const { return color_file_; }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
  std::string color_file_;
  // Lower-case name with "/" separators, relative to parts/ or p/, to path.
  std::unordered_map<std::string, std::string> paths_;
};

// The library a parts list belongs to: the parts list's folder when it
// holds a parts folder, else ldraw_dir (LDRAWDIR), else the list's folder.
std::string LibraryRoot(const std::string& parts_list_path, const std::string& ldraw_dir, FileSystem& files);

// Lower case, "\" as "/": the spelling of a reference the index compares.
std::string NormalReference(std::string_view reference);

}  // namespace quarvel
