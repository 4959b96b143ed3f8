// Loading and querying the parts index.
#include "parts_index.h"

#include "text_ops.h"

namespace quarvel {
namespace {

std::string IndexEntry(std::string line) {
  text::UpperAscii(line);
  const auto p = text::Pos(".DAT", line);
  std::string entry = p < 2 ? std::string() : line.substr(0, p - 1);
  entry += ".DAT";
  if (entry.size() > PartsIndex::kNameLimit) entry.resize(PartsIndex::kNameLimit);
  return entry;
}

const std::string kEmpty;

}  // namespace

PartsIndex::PartsIndex() : slots_(kInitialSlots) {}

void PartsIndex::LoadPartsIndex(const std::string& path, FileSystem& files) {
  if (!files.FileExists(path)) return;
  auto list = files.OpenForReading(path);
  count_ = 0;
  lookup_stale_ = true;
  list_path_ = path;
  std::string line;
  while (!list->AtEnd()) {
    ++count_;
    list->ReadLine(&line);
    SlotForWrite(static_cast<std::size_t>(count_ - 1)) = IndexEntry(line);
  }
  list->Close();
}

bool PartsIndex::IsPartInIndex(const std::string& name) const {
  if (lookup_stale_) {
    lookup_.clear();
    for (std::int64_t i = 0; i < count_; ++i) lookup_.insert(Slot(static_cast<std::size_t>(i)));
    lookup_stale_ = false;
  }
  return lookup_.count(name) != 0;
}

void PartsIndex::StoreMissingPart(std::int64_t k, const std::string& name) {
  SlotForWrite(static_cast<std::size_t>(count_ + k - 1)) = name.substr(0, kNameLimit);
}

const std::string& PartsIndex::MissingPartAt(std::int64_t k) const {
  return Slot(static_cast<std::size_t>(count_ + k - 1));
}

const std::string& PartsIndex::Slot(std::size_t i) const { return i < slots_.size() ? slots_[i] : kEmpty; }

std::string& PartsIndex::SlotForWrite(std::size_t i) {
  if (i >= slots_.size()) slots_.resize(std::max(i + 1, slots_.size() * 2));
  return slots_[i];
}

}  // namespace quarvel
