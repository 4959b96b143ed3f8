// SPDX-License-Identifier: GPL-3.0-or-later
// Part lookups in the index first, then in the parts folder.
#include "convert/library/part_library.h"

#include <algorithm>

#include "convert/files/errors.h"
#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "NEW" of a title line "0 ~Moved to NEW" (any letter case), else empty.
std::string MovedTarget(std::string line) {
  if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
  std::size_t p = 0;
  while (p < line.size() && IsBlank(line[p])) ++p;
  if (p >= line.size() || line[p] != '0') return {};
  ++p;
  while (p < line.size() && IsBlank(line[p])) ++p;
  const std::string marker = "~moved to ";
  if (!text::EqualsIgnoringCase(std::string_view(line).substr(p, marker.size()), marker)) return {};
  std::string target = line.substr(p + marker.size());
  while (!target.empty() && IsBlank(target.back())) target.pop_back();
  while (!target.empty() && IsBlank(target.front())) target.erase(0, 1);
  return target;
}

}  // namespace

std::string PartsFolderBeside(const std::string& parts_list_path) {
  const auto separator = parts_list_path.find_last_of("\\/");
  return separator == std::string::npos ? "parts" : parts_list_path.substr(0, separator + 1) + "parts";
}

PartLibrary::PartLibrary(const PartsIndex& index, FileSystem& files, PartsFolder* shared_folder)
    : index_(index), files_(files), folder_(shared_folder ? *shared_folder : own_folder_.emplace()) {
  if (!shared_folder && !index.ListPath().empty()) folder_.Use(PartsFolderBeside(index.ListPath()), files);
}

bool PartLibrary::Has(const std::string& part_file) {
  return index_.IsPartInIndex(part_file) || !folder_.NameOnDisk(part_file).empty() ||
         index_.Unofficial().Has(part_file);
}

// The folder's listing and the unofficial names stay as they are for the
// run, so a part the folder lacks is answered again as cheaply as it would
// be found kept; only a moved part's title, read from its file, is kept.
PartLookup PartLibrary::Find(const std::string& part_file) {
  if (index_.IsPartInIndex(part_file)) return {true, {}};
  const std::string_view name = folder_.NameOnDisk(part_file);
  if (name.empty()) {
    const bool unofficial = index_.Unofficial().Has(part_file);
    return {unofficial, {}, unofficial};
  }
  const auto known = found_.find(part_file);
  if (known != found_.end()) return known->second;
  const PartLookup lookup{true, MovedTitleTarget(folder_.Path() + "/" + std::string(name))};
  return found_.emplace(part_file, lookup).first->second;
}

// The index answers a name at a time, cheaply; the folder's names are gone
// through once, where 26 lookups per part would each copy the name.
std::string PartLibrary::LatestRevision(const std::string& number) {
  std::string name = number + "Z.DAT";
  char latest = 0;
  for (char letter = 'Z'; letter >= 'A' && latest == 0; --letter) {
    name[number.size()] = letter;
    if (index_.IsPartInIndex(name)) latest = letter;
  }
  const PartsFolder::Revisions& revisions = folder_.LatestRevisions();
  if (const auto found = revisions.find(number); found != revisions.end()) latest = std::max(latest, found->second);
  if (latest == 0) return {};
  name[number.size()] = latest;
  return name;
}

std::string PartLibrary::MovedTitleTarget(const std::string& path) {
  // The file is there, which is all a model needs; a title that cannot be
  // read only costs the hint that the part has a new number.
  try {
    auto file = files_.OpenForReading(path);
    std::string title;
    file->ReadLine(&title);
    file->Close();
    return MovedTarget(title);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace quarvel
