// SPDX-License-Identifier: GPL-3.0-or-later
// A parts folder listed at most once per change, under a lock taken only
// until the listing is there; names are kept once, as the system gave them.
#include "convert/library/parts_folder.h"

#include <algorithm>
#include <bit>

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// FNV-1a over the name with A to Z taken as a to z.
std::size_t HashIgnoringCase(std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(LowerAscii(c))) * 0x100000001B3ULL;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

void PartsFolder::Use(const std::string& path, FileSystem& files) {
  // An empty stamp says that the system cannot tell a change: read again.
  std::string stamp = path.empty() ? std::string() : files.ChangeStamp(path);
  if (&files == files_ && path == path_ && !stamp.empty() && stamp == stamp_) return;
  files_ = &files;
  path_ = path;
  stamp_ = std::move(stamp);
  bytes_.clear();
  names_.clear();
  buckets_.clear();
  revisions_.clear();
  listed_.store(false, std::memory_order_release);
  revisions_made_.store(false, std::memory_order_release);
}

void PartsFolder::List() {
  if (listed_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(reading_);
  if (listed_.load(std::memory_order_relaxed)) return;
  if (!path_.empty()) {
    const std::vector<std::string> listed = files_->FileNamesIn(path_);
    names_.reserve(listed.size());
    for (const std::string& name : listed) {
      names_.push_back({static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(name.size())});
      bytes_ += name;
    }
    // At most half full, so that a name the folder lacks, the usual
    // question, meets an empty bucket within a step or two.
    buckets_.assign(std::bit_ceil(2 * names_.size() + 1), 0);
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      std::size_t b = HashIgnoringCase(NameAt(names_[i])) & mask;
      while (buckets_[b] != 0) b = (b + 1) & mask;
      buckets_[b] = static_cast<std::uint32_t>(i + 1);
    }
  }
  listed_.store(true, std::memory_order_release);
}

std::string_view PartsFolder::NameOnDisk(std::string_view name) {
  List();
  if (buckets_.empty()) return {};
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t b = HashIgnoringCase(name) & mask; buckets_[b] != 0; b = (b + 1) & mask) {
    const std::string_view on_disk = NameAt(names_[buckets_[b] - 1]);
    if (text::EqualsIgnoringCase(on_disk, name)) return on_disk;
  }
  return {};
}

const PartsFolder::Revisions& PartsFolder::LatestRevisions() {
  if (revisions_made_.load(std::memory_order_acquire)) return revisions_;
  List();
  std::lock_guard lock(reading_);
  if (!revisions_made_.load(std::memory_order_relaxed)) {
    for (const Name& listed : names_) {
      std::string file(NameAt(listed));
      text::LowerAscii(file);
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
