// SPDX-License-Identifier: GPL-3.0-or-later
// The file names of a library's parts folder, listed once and then shared
// read-only by every conversion of a batch, and of the window until the
// folder changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel {

class PartsFolder {
 public:
  // Part number (upper case, without the letter) to the latest revision
  // letter (upper case) among the folder's files.
  using Revisions = std::unordered_map<std::string, char>;

  PartsFolder() = default;
  PartsFolder(const PartsFolder&) = delete;
  PartsFolder& operator=(const PartsFolder&) = delete;

  // Serves the folder at path on files from now on (none when path is
  // empty). The listing is kept while both and the folder's change stamp
  // stay as they were; else it is read again at the next question. Not to be
  // called while another thread asks.
  void Use(const std::string& path, FileSystem& files);

  const std::string& Path() const { return path_; }
  // The name on disk of the file whose name equals name but for the letter
  // case of A to Z; empty when the folder has none. The folder is listed on
  // the first question, once, whichever thread asks.
  std::string_view NameOnDisk(std::string_view name);
  const Revisions& LatestRevisions();

 private:
  struct Name {
    std::uint32_t at;
    std::uint32_t size;
  };
  void List();
  std::string_view NameAt(const Name& name) const { return std::string_view(bytes_).substr(name.at, name.size); }

  FileSystem* files_ = nullptr;
  std::string path_;
  std::string stamp_;
  std::mutex reading_;
  std::atomic<bool> listed_{false};
  std::atomic<bool> revisions_made_{false};
  // Every name on disk, one after another, and an open-addressing table of
  // them by their lower-case hash (bucket value: index in names_ + 1).
  std::string bytes_;
  std::vector<Name> names_;
  std::vector<std::uint32_t> buckets_;
  Revisions revisions_;
};

}  // namespace quarvel
