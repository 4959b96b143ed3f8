// SPDX-License-Identifier: GPL-3.0-or-later
// The library's folders read once into one lower-cased name map.
#include "convert/library/library_folders.h"

#include <utility>
#include <vector>

namespace quarvel {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

// The sub-folder of folder spelt name in any letter case among its folders;
// name itself when the file system lists no such folder.
std::string SubFolder(const std::string& folder, const std::vector<std::string>& folders, const std::string& name) {
  for (const std::string& found : folders) {
    if (Lower(found) == name) return Join(folder, found);
  }
  return Join(folder, name);
}

}  // namespace

std::string NormalReference(std::string_view reference) {
  std::string normal = Lower(reference);
  for (char& c : normal) {
    if (c == '\\') c = '/';
  }
  return normal;
}

LibraryFolders::LibraryFolders(const std::string& root, FileSystem& files) : root_(root) {
  // Each folder is listed once, for its files and its folders together.
  const FileSystem::FolderEntries at_root = files.EntriesIn(root);
  for (const std::string& name : at_root.files) {
    if (Lower(name) == "ldconfig.ldr") color_file_ = Join(root, name);
  }
  // Official folders before unofficial ones, and a name as given before a
  // bare name found in s/ or 48/: the first entry of a key stays.
  const std::string unofficial = SubFolder(root, at_root.folders, "unofficial");
  std::vector<std::string> bases;
  for (const auto& [top, folders] :
       {std::pair(root, at_root.folders), std::pair(unofficial, files.FolderNamesIn(unofficial))}) {
    bases.push_back(SubFolder(top, folders, "parts"));
    bases.push_back(SubFolder(top, folders, "p"));
  }
  struct Listed {
    std::string folder;
    std::vector<std::string> names;
  };
  std::vector<Listed> inner;
  for (const std::string& base : bases) {
    const FileSystem::FolderEntries entries = files.EntriesIn(base);
    for (const std::string& name : entries.files) paths_.emplace(Lower(name), Join(base, name));
    for (const char* sub : {"s", "48"}) {
      const std::string folder = SubFolder(base, entries.folders, sub);
      const std::string prefix = std::string(sub) + "/";
      Listed listed{folder, files.FileNamesIn(folder)};
      for (const std::string& name : listed.names) paths_.emplace(prefix + Lower(name), Join(folder, name));
      inner.push_back(std::move(listed));
    }
  }
  for (const Listed& listed : inner) {
    for (const std::string& name : listed.names) paths_.emplace(Lower(name), Join(listed.folder, name));
  }
}

const std::string* LibraryFolders::Find(std::string_view reference) const {
  const auto found = paths_.find(NormalReference(reference));
  return found == paths_.end() ? nullptr : &found->second;
}

std::string LibraryRoot(const std::string& parts_list_path, const std::string& ldraw_dir, FileSystem& files) {
  const auto separator = parts_list_path.find_last_of("\\/");
  const std::string list_folder = separator == std::string::npos ? "." : parts_list_path.substr(0, separator);
  for (const std::string& folder : files.FolderNamesIn(list_folder)) {
    if (Lower(folder) == "parts") return list_folder;
  }
  return ldraw_dir.empty() ? list_folder : ldraw_dir;
}

}  // namespace quarvel
