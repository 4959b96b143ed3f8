// Loading and querying the parts index.
#include "parts_index.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quarvel {
namespace {

// Big enough for a whole library's list, so that a load seldom rehashes.
constexpr std::size_t kFirstBuckets = 1 << 16;

bool IsUpperOf(char c, char upper) { return c == upper || c == upper + ('a' - 'A'); }

// Position from 0 of the first ".DAT" of the line in upper case, or npos.
std::size_t FindDatMarker(std::string_view line) {
  const char* data = line.data();
  const std::size_t size = line.size();
  for (const char* dot = static_cast<const char*>(std::memchr(data, '.', size)); dot != nullptr;
       dot = static_cast<const char*>(std::memchr(dot + 1, '.', size - static_cast<std::size_t>(dot + 1 - data)))) {
    const std::size_t at = static_cast<std::size_t>(dot - data);
    if (at + 3 < size && IsUpperOf(dot[1], 'D') && IsUpperOf(dot[2], 'A') && IsUpperOf(dot[3], 'T')) return at;
  }
  return std::string_view::npos;
}

// A slot's 24 bytes as three words: the name, zeros up to byte 20, the
// name's length, zeros. Lookups build the same key from a name, so that
// hashing and comparing take three words whatever the name.
using SlotKey = PartsIndex::SlotKey;

void SetLength(SlotKey& key, std::size_t length) {
  char* bytes = key.Bytes();
  bytes[PartsIndex::kNameLimit] = static_cast<char>(length);
  bytes[21] = bytes[22] = bytes[23] = 0;
}

SlotKey KeyOfName(std::string_view name) {
  SlotKey key;
  std::memcpy(key.Bytes(), name.data(), name.size());
  SetLength(key, name.size());
  return key;
}

// The entry of a parts list line: the text before its first ".DAT" (any
// letter case), upper-cased, then ".DAT", cut to 20 characters.
SlotKey KeyOfLine(std::string_view line) {
  const std::size_t marker = FindDatMarker(line);
  const std::size_t keep = marker == std::string_view::npos ? 0 : std::min(marker, PartsIndex::kNameLimit);
  SlotKey key;
  std::memcpy(key.Bytes(), line.data(), keep);
  // a to z become A to Z, eight bytes at a time: a byte loses 0x20 when it
  // is below 0x80, at least 'a' and at most 'z'. Bytes after the kept text
  // are zero and stay so.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  for (std::size_t i = 0; i * 8 < keep; ++i) {
    std::uint64_t& w = key.Words[i];
    const std::uint64_t low7 = w & ~kHigh;
    const std::uint64_t lower = (low7 + kOnes * (0x80 - 'a')) & ~(low7 + kOnes * (0x80 - 'z' - 1)) & ~w & kHigh;
    w -= lower >> 2;
  }
  // Four bytes always fit; a marker cut at 20 runs into the length byte,
  // which is written after it.
  std::memcpy(key.Bytes() + keep, ".DAT", 4);
  SetLength(key, std::min(keep + 4, PartsIndex::kNameLimit));
  return key;
}

void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address, 1);
#else
  (void)address;
#endif
}

std::size_t HashKey(const SlotKey& key) {
  std::uint64_t h = key.Words[0] * 0x9E3779B97F4A7C15ULL;
  h ^= key.Words[1] * 0xC2B2AE3D27D4EB4FULL;
  h ^= key.Words[2] * 0x165667B19E3779F9ULL;
  h ^= h >> 32;
  h *= 0x9E3779B97F4A7C15ULL;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

PartsIndex::PartsIndex() : slots_(static_cast<char*>(std::malloc(kInitialSlots * kSlotBytes))), capacity_(kInitialSlots) {
  if (slots_ == nullptr) throw std::bad_alloc();
}

PartsIndex::PartsIndex(const PartsIndex& other) : PartsIndex() { *this = other; }

PartsIndex& PartsIndex::operator=(const PartsIndex& other) {
  if (this == &other) return *this;
  used_ = 0;
  if (other.used_ > 0) SlotForWrite(other.used_ - 1);
  std::memcpy(slots_, other.slots_, other.used_ * kSlotBytes);
  count_ = other.count_;
  list_path_ = other.list_path_;
  buckets_ = other.buckets_;
  filled_ = other.filled_;
  return *this;
}

PartsIndex::~PartsIndex() { std::free(slots_); }

void PartsIndex::LoadPartsIndex(const std::string& path, FileSystem& files) {
  if (!files.FileExists(path)) return;
  auto list = files.OpenForReading(path);
  count_ = 0;
  buckets_.assign(kFirstBuckets, 0);
  filled_ = 0;
  list_path_ = path;
  // Each entry goes into the lookup one line late, so that the memory of its
  // bucket, asked for in advance, has arrived by then.
  std::size_t pending = 0;  // slot + 1 of the entry not yet in the lookup
  std::size_t pending_hash = 0;
  const auto add_pending = [&] {
    if (pending != 0) AddToLookup(pending_hash, pending - 1);
    pending = 0;
  };
  try {
    while (!list->AtEnd()) {
      ++count_;
      const auto slot = static_cast<std::size_t>(count_ - 1);
      std::string_view line;
      try {
        line = list->ReadLineView();
      } catch (...) {
        AddToLookup(HashKey(KeyAt(slot)), slot);  // the slot keeps its text and counts as an entry
        throw;
      }
      const SlotKey key = KeyOfLine(line);
      std::memcpy(SlotForWrite(slot), key.Words, kSlotBytes);
      const std::size_t hash = HashKey(key);
      Prefetch(&buckets_[hash & (buckets_.size() - 1)]);
      add_pending();
      pending = slot + 1;
      pending_hash = hash;
    }
  } catch (...) {
    add_pending();
    throw;
  }
  add_pending();
  list->Close();
}

void PartsIndex::AddToLookup(std::size_t hash, std::size_t i) {
  if ((filled_ + 1) * 2 > buckets_.size()) Rehash(buckets_.size() * 2);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t b = hash & mask;
  while (buckets_[b] != 0) b = (b + 1) & mask;
  buckets_[b] = static_cast<std::uint32_t>(i + 1);
  ++filled_;
}

void PartsIndex::Rehash(std::size_t buckets) {
  std::vector<std::uint32_t> old(buckets, 0);
  old.swap(buckets_);
  const std::size_t mask = buckets - 1;
  for (const std::uint32_t entry : old) {
    if (entry == 0) continue;
    std::size_t b = HashKey(KeyAt(entry - 1)) & mask;
    while (buckets_[b] != 0) b = (b + 1) & mask;
    buckets_[b] = entry;
  }
}

bool PartsIndex::IsPartInIndex(std::string_view name) const {
  if (buckets_.empty() || name.size() > kNameLimit) return false;
  const SlotKey key = KeyOfName(name);
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t b = HashKey(key) & mask; buckets_[b] != 0; b = (b + 1) & mask) {
    if (std::memcmp(slots_ + (buckets_[b] - 1) * kSlotBytes, key.Words, kSlotBytes) == 0) return true;
  }
  return false;
}

void PartsIndex::StoreMissingPart(std::int64_t k, std::string_view name) {
  const SlotKey key = KeyOfName(name.substr(0, kNameLimit));
  std::memcpy(SlotForWrite(static_cast<std::size_t>(count_ + k - 1)), key.Words, kSlotBytes);
}

std::string_view PartsIndex::MissingPartAt(std::int64_t k) const {
  return Slot(static_cast<std::size_t>(count_ + k - 1));
}

std::string_view PartsIndex::Slot(std::size_t i) const {
  if (i >= used_) return {};
  const char* slot = slots_ + i * kSlotBytes;
  return {slot, static_cast<std::size_t>(static_cast<unsigned char>(slot[kNameLimit]))};
}

SlotKey PartsIndex::KeyAt(std::size_t i) const {
  SlotKey key;
  if (i < used_) std::memcpy(key.Words, slots_ + i * kSlotBytes, kSlotBytes);
  return key;
}

char* PartsIndex::GrowForSlot(std::size_t i) {
  if (i >= used_) {
    if (i >= capacity_) {
      const std::size_t capacity = std::max(i + 1, capacity_ * 2);
      char* grown = static_cast<char*>(std::realloc(slots_, capacity * kSlotBytes));
      if (grown == nullptr) throw std::bad_alloc();
      slots_ = grown;
      capacity_ = capacity;
    }
    // Slots skipped over read as empty.
    if (i > used_) std::memset(slots_ + used_ * kSlotBytes, 0, (i - used_) * kSlotBytes);
    used_ = i + 1;
  }
  return slots_ + i * kSlotBytes;
}

}  // namespace quarvel
