// SPDX-License-Identifier: GPL-3.0-or-later
// The file names of a library's parts folder, listed once and then shared
// read-only by every conversion of a batch, and of the window until the
// folder changes.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "convert/files/text_file.h"

namespace quarvel {

class PartsFolder {
 public:
  // Lower-case file name to the name on disk.
  using Names = std::unordered_map<std::string, std::string>;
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
  // Both are listed on the first question, once, whichever thread asks.
  const Names& FileNames();
  const Revisions& LatestRevisions();

 private:
  FileSystem* files_ = nullptr;
  std::string path_;
  std::string stamp_;
  std::mutex reading_;
  std::atomic<bool> names_read_{false};
  std::atomic<bool> revisions_made_{false};
  Names names_;
  Revisions revisions_;
};

}  // namespace quarvel
