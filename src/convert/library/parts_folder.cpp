// SPDX-License-Identifier: GPL-3.0-or-later
// A parts folder listed at most once per change, under a lock taken only
// until the listing is there.
#include "convert/library/parts_folder.h"

#include <algorithm>

#include "convert/files/text_ops.h"

namespace quarvel {

void PartsFolder::Use(const std::string& path, FileSystem& files) {
  // An empty stamp says that the system cannot tell a change: read again.
  std::string stamp = path.empty() ? std::string() : files.ChangeStamp(path);
  if (&files == files_ && path == path_ && !stamp.empty() && stamp == stamp_) return;
  files_ = &files;
  path_ = path;
  stamp_ = std::move(stamp);
  names_.clear();
  revisions_.clear();
  names_read_.store(false, std::memory_order_release);
  revisions_made_.store(false, std::memory_order_release);
}

const PartsFolder::Names& PartsFolder::FileNames() {
  if (names_read_.load(std::memory_order_acquire)) return names_;
  std::lock_guard lock(reading_);
  if (!names_read_.load(std::memory_order_relaxed)) {
    if (!path_.empty()) {
      std::vector<std::string> listed = files_->FileNamesIn(path_);
      names_.reserve(listed.size());
      for (std::string& name : listed) {
        std::string lower = name;
        text::LowerAscii(lower);
        names_.emplace(std::move(lower), std::move(name));
      }
    }
    names_read_.store(true, std::memory_order_release);
  }
  return names_;
}

const PartsFolder::Revisions& PartsFolder::LatestRevisions() {
  if (revisions_made_.load(std::memory_order_acquire)) return revisions_;
  const Names& names = FileNames();
  std::lock_guard lock(reading_);
  if (!revisions_made_.load(std::memory_order_relaxed)) {
    for (const auto& [file, on_disk] : names) {
      // "3023b.dat": a letter after a digit, then the extension.
      if (file.size() < 6 || !file.ends_with(".dat")) continue;
      const char letter = file[file.size() - 5];
      const char before = file[file.size() - 6];
      if (letter < 'a' || letter > 'z' || before < '0' || before > '9') continue;
      std::string part = file.substr(0, file.size() - 5);
      text::UpperAscii(part);
      char& latest = revisions_[part];
      latest = std::max(latest, static_cast<char>(letter - 'a' + 'A'));
    }
    revisions_made_.store(true, std::memory_order_release);
  }
  return revisions_;
}

}  // namespace quarvel
