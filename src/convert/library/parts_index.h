// SPDX-License-Identifier: GPL-3.0-or-later
// The local part library's index, read from its parts list; slots after its
// entries can hold further names. Conversion runs keep their missing names
// themselves, so that runs side by side share one index read-only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "convert/files/text_file.h"
#include "convert/library/unofficial_parts.h"

namespace quarvel {

class PartsIndex {
 public:
  static constexpr std::size_t kNameLimit = 20;
  // Slots the table starts with, room for a whole library's list: memory
  // not yet used costs nothing, and growing moves no slot. It grows past
  // this instead of dropping entries of a long parts list or missing names.
  static constexpr std::size_t kInitialSlots = 1 << 15;

  PartsIndex();
  PartsIndex(const PartsIndex& other);
  PartsIndex& operator=(const PartsIndex& other);
  ~PartsIndex();

  // Reads the parts list at path: each line gives the entry "text before its
  // first .DAT, upper-cased" + ".DAT", cut to 20 characters. No file there:
  // nothing changes. A failed open changes nothing, and so does a folder or
  // device there, which raises "Not a regular file"; a failed read keeps the
  // lines before it (and counts the failed one).
  void LoadPartsIndex(const std::string& path, FileSystem& files);

  // The library's unofficial parts, listed with each load of its list.
  const UnofficialParts& Unofficial() const { return unofficial_; }

  // Whether one of the index entries equals name exactly.
  bool IsPartInIndex(std::string_view name) const;

  // Whether the entry name came from an alias's line: one whose description
  // starts with "=", a second name for a part of another number.
  bool IsAlias(const std::string& name) const { return aliases_.count(name) != 0; }

  // The k-th name after the entries (k from 1), cut to 20 characters.
  void StoreMissingPart(std::int64_t k, std::string_view name);
  std::string MissingPartAt(std::int64_t k) const;

  std::int64_t PartsCount() const { return count_; }
  // The parts list the index was last loaded from; empty before any load.
  const std::string& ListPath() const { return list_path_; }
  // The text of slot i, counted from 0; slots never written read as empty.
  std::string Slot(std::size_t i) const;

  // A text of up to 20 characters as three words: the text, zeros up to
  // byte 20, its length, zeros. Hashing and comparing take three words.
  struct LongText {
    std::uint64_t words[3] = {0, 0, 0};
  };

 private:
  // A slot is 12 bytes, so that a whole library's list touches little
  // memory: nearly every entry is at most 11 characters followed by ".DAT".
  // Byte 11 says what the first 11 hold:
  //   n (0 to 11): a text of n characters;
  //   0x80 + n: n characters followed by ".DAT";
  //   0xFF: any other text, kept in long_texts_ at the index in bytes 0-7.
  static constexpr std::size_t kSlotBytes = 12;

  char* SlotForWrite(std::size_t i) {
    if (i == used_ && i < capacity_) return slots_ + kSlotBytes * used_++;  // the usual case: the next slot
    return GrowForSlot(i);
  }
  char* GrowForSlot(std::size_t i);
  // Writes text into slot i; returns its hash.
  std::size_t StoreText(std::size_t i, const LongText& text);
  // Slot i made ready for another text: a long text it held is freed.
  char* SlotForNewText(std::size_t i);
  // Slot i's bytes, nullptr when it was never written.
  const char* SlotBytes(std::size_t i) const { return i < used_ ? slots_ + i * kSlotBytes : nullptr; }
  std::size_t HashOfSlot(std::size_t i) const;
  bool SlotsHoldSameText(std::size_t a, std::size_t b) const;
  // Adds slot i, whose text hashes to hash, to the lookup, growing it to
  // stay at most three quarters full; a few copies of a text are enough.
  void AddToLookup(std::size_t hash, std::size_t i);
  void Rehash(std::size_t buckets);

  // Slots 0 .. used_ - 1 have been written or zeroed; the rest of the
  // capacity is untouched memory, so that a large table costs only what is
  // used of it. realloc grows it without copying where the system can.
  char* slots_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::int64_t count_ = 0;
  std::string list_path_;
  // Texts of long slots; an entry is freed when its slot takes another text.
  std::vector<LongText> long_texts_;
  std::vector<std::uint32_t> free_long_texts_;
  // Open addressing over slots 0 .. count_ - 1 (bucket value: slot + 1, 0
  // when empty), filled while the list is read, so that a lookup answers
  // exactly as a scan of those slots would.
  std::vector<std::uint32_t> buckets_;
  std::size_t filled_ = 0;
  // The few entries that are aliases, by their text.
  std::unordered_set<std::string> aliases_;
  UnofficialParts unofficial_;
};

}  // namespace quarvel
