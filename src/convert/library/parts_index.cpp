// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and querying the parts index.
#include "convert/library/parts_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace quarvel {
namespace {

// Room for a whole library's list at most half full, so that the first
// load seldom rehashes and most entries find their first bucket free.
constexpr std::size_t kFirstBuckets = 1 << 16;

// The fewest buckets, a power of two, that hold entries at most half full;
// the lookup grows only past three quarters.
std::size_t BucketsFor(std::size_t entries) { return std::bit_ceil(std::max<std::size_t>(16, 2 * entries + 1)); }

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

// How many characters of a line come before its first ".DAT", cut at 20;
// 0 when it has none.
std::size_t StemLength(std::string_view line) {
  const std::size_t marker = FindDatMarker(line);
  return marker == std::string_view::npos ? 0 : std::min(marker, PartsIndex::kNameLimit);
}

// a to z become A to Z, eight bytes at a time: a byte loses 0x20 when it is
// below 0x80, at least 'a' and at most 'z'. Zero bytes stay zero.
std::uint64_t UpperCaseWord(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low7 = w & ~kHigh;
  const std::uint64_t lower = (low7 + kOnes * (0x80 - 'a')) & ~(low7 + kOnes * (0x80 - 'z' - 1)) & ~w & kHigh;
  return w - (lower >> 2);
}

// The high bit of each byte of w that is a '.', no other bit.
std::uint64_t DotBytes(std::uint64_t w) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = w ^ 0x2E2E2E2E2E2E2E2EULL;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Whether ".DAT", in any letter case, starts at p: clearing bit 5 of the
// last three bytes maps exactly d to D, a to A and t to T.
bool IsDatMarkerAt(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return (w & 0xDFDFDFFFU) == 0x5441442EU;
}

// Keys are handled as words whose first byte is the lowest.
static_assert(std::endian::native == std::endian::little);

std::uint64_t LoadWord(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The low n bytes of a word kept, the rest zero (n may be out of 0 .. 8).
std::uint64_t KeepLowBytes(std::uint64_t w, std::ptrdiff_t n) {
  if (n <= 0) return 0;
  return n >= 8 ? w : w & ((std::uint64_t{1} << (8 * n)) - 1);
}

// Word i of the key of keep bytes of text, upper-cased and followed by
// ".DAT": whole words are shifted, never single bytes stored and reloaded,
// which would stall every line on store forwarding.
std::uint64_t KeyWord(std::uint64_t text, std::size_t keep, std::size_t i) {
  constexpr std::uint64_t kDat = 0x5441442EULL;  // ".DAT" as it lies in memory
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(keep) - static_cast<std::ptrdiff_t>(8 * i);
  std::uint64_t w = UpperCaseWord(KeepLowBytes(text, at));
  if (at >= 0 && at < 8) w |= kDat << (8 * at);
  if (at < 0 && at > -4) w |= kDat >> (-8 * at);
  return w;
}

std::size_t HashWords(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2) {
  std::uint64_t h = w0 * 0x9E3779B97F4A7C15ULL;
  h ^= w1 * 0xC2B2AE3D27D4EB4FULL;
  h ^= w2 * 0x165667B19E3779F9ULL;
  h ^= h >> 32;
  h *= 0x9E3779B97F4A7C15ULL;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

using LongText = PartsIndex::LongText;

constexpr std::size_t kShortLimit = 11;
constexpr std::uint32_t kDatFlag = 0x80;
constexpr std::uint32_t kLongTag = 0xFF;

std::size_t LengthOf(const LongText& text) { return static_cast<std::size_t>(text.words[2] >> 32 & 0xFF); }

const char* BytesOf(const LongText& text) { return reinterpret_cast<const char*>(text.words); }

LongText TextOfName(std::string_view name) {
  LongText text;
  std::memcpy(text.words, name.data(), name.size());
  text.words[2] |= static_cast<std::uint64_t>(name.size()) << 32;
  return text;
}

// The first 24 bytes of a parts list line as words (zeros past its end)
// and how many of them come before its ".DAT": the entry's stem.
struct LineStem {
  std::uint64_t words[3];
  std::size_t keep;
};

// An alias's line gives the part it stands for: its description, after the
// file name and blanks, starts with "=".
bool DescribesAlias(std::string_view line) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  while (i < line.size() && !is_blank(line[i])) ++i;
  while (i < line.size() && is_blank(line[i])) ++i;
  return i < line.size() && line[i] == '=';
}

LineStem StemOfLine(std::string_view line) {
  constexpr std::size_t kTextBytes = 24;
  const char* data = line.data();
  if (line.size() < kTextBytes) {
    char text[kTextBytes] = {};
    std::memcpy(text, data, line.size());
    return {{LoadWord(text), LoadWord(text + 8), LoadWord(text + 16)}, StemLength(line)};
  }
  // A usual line: a file name, blanks, a description. Its marker is looked
  // for among the first 21 positions, the only ones that change the entry,
  // a word at a time.
  LineStem stem = {{LoadWord(data), LoadWord(data + 8), LoadWord(data + 16)}, PartsIndex::kNameLimit + 1};
  for (std::size_t i = 0; i < 3 && stem.keep > PartsIndex::kNameLimit; ++i) {
    for (std::uint64_t d = DotBytes(stem.words[i]); d != 0; d &= d - 1) {
      const std::size_t at = 8 * i + static_cast<std::size_t>(std::countr_zero(d)) / 8;
      if (at > PartsIndex::kNameLimit) break;
      if (IsDatMarkerAt(data + at)) {
        stem.keep = at;
        break;
      }
    }
  }
  if (stem.keep > PartsIndex::kNameLimit) stem.keep = StemLength(line);
  return stem;
}

// The entry of a line as a whole text: its stem upper-cased, then ".DAT",
// cut to 20 characters.
LongText EntryText(const LineStem& stem) {
  LongText text;
  for (std::size_t i = 0; i < 3; ++i) text.words[i] = KeyWord(stem.words[i], stem.keep, i);
  text.words[2] = (text.words[2] & 0xFFFFFFFFULL) |
                  (static_cast<std::uint64_t>(std::min(stem.keep + 4, PartsIndex::kNameLimit)) << 32);
  return text;
}

// A text as a slot holds it: its first eight bytes (word) and bytes 8 to 11
// (tail, whose last byte is the tag), or the long tag with the whole text.
// Every text has exactly one form, so that equal forms mean equal texts.
struct SlotForm {
  std::uint64_t word = 0;
  std::uint32_t tail = 0;
  LongText text;
};

constexpr std::uint32_t TagOf(std::uint32_t tail) { return tail >> 24; }

SlotForm ShortForm(std::uint64_t word0, std::uint64_t word1, std::size_t stem, std::uint32_t tag) {
  SlotForm form;
  form.word = KeepLowBytes(word0, static_cast<std::ptrdiff_t>(stem));
  form.tail =
      static_cast<std::uint32_t>(KeepLowBytes(word1, static_cast<std::ptrdiff_t>(stem) - 8) & 0xFFFFFF) | tag << 24;
  return form;
}

SlotForm FormOf(const LongText& text) {
  const std::size_t n = LengthOf(text);
  const char* bytes = BytesOf(text);
  if (n >= 4 && n - 4 <= kShortLimit && std::memcmp(bytes + n - 4, ".DAT", 4) == 0) {
    return ShortForm(text.words[0], text.words[1], n - 4, kDatFlag | static_cast<std::uint32_t>(n - 4));
  }
  if (n <= kShortLimit) return ShortForm(text.words[0], text.words[1], n, static_cast<std::uint32_t>(n));
  SlotForm form;
  form.tail = kLongTag << 24;
  form.text = text;
  return form;
}

std::size_t HashOf(const SlotForm& form) {
  if (TagOf(form.tail) == kLongTag) return HashWords(form.text.words[0], form.text.words[1], form.text.words[2]);
  return HashWords(form.word, form.tail, 0);
}

// The text of a slot's bytes; an unwritten slot (nullptr) is empty.
SlotForm FormAt(const char* slot, const std::vector<LongText>& long_texts) {
  SlotForm form;
  if (slot == nullptr) return form;
  form.word = LoadWord(slot);
  std::memcpy(&form.tail, slot + 8, 4);
  if (TagOf(form.tail) == kLongTag) form.text = long_texts[form.word];
  return form;
}

void WriteForm(char* slot, std::uint64_t word, std::uint32_t tail) {
  std::memcpy(slot, &word, 8);
  std::memcpy(slot + 8, &tail, 4);
}

bool SameText(const LongText& a, const LongText& b) {
  return a.words[0] == b.words[0] && a.words[1] == b.words[1] && a.words[2] == b.words[2];
}

bool SameText(const SlotForm& a, const SlotForm& b) {
  if (a.tail != b.tail) return false;
  return TagOf(a.tail) == kLongTag ? SameText(a.text, b.text) : a.word == b.word;
}

void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address, 1);
#else
  (void)address;
#endif
}

}  // namespace

PartsIndex::PartsIndex()
    : slots_(static_cast<char*>(std::malloc(kInitialSlots * kSlotBytes))), capacity_(kInitialSlots) {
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
  long_texts_ = other.long_texts_;
  free_long_texts_ = other.free_long_texts_;
  buckets_ = other.buckets_;
  filled_ = other.filled_;
  aliases_ = other.aliases_;
  unofficial_ = other.unofficial_;
  return *this;
}

PartsIndex::~PartsIndex() { std::free(slots_); }

void PartsIndex::LoadPartsIndex(const std::string& path, FileSystem& files) {
  auto list = OpenIfThere(files, path);
  if (!list) return;
  // A reload is sized for the list loaded before, which is most often the
  // same list again.
  buckets_.assign(list_path_.empty() ? kFirstBuckets : BucketsFor(static_cast<std::size_t>(count_)), 0);
  count_ = 0;
  filled_ = 0;
  aliases_.clear();
  list_path_ = path;
  // Each entry goes into the lookup one line late, so that the memory of its
  // bucket, asked for in advance, has arrived by then.
  std::size_t pending = 0;  // slot + 1 of the entry not yet in the lookup
  std::size_t pending_hash = 0;
  const auto add_pending = [&] {
    if (pending == 0) return;
    // Most entries land in an empty bucket at the first try.
    std::uint32_t& bucket = buckets_[pending_hash & (buckets_.size() - 1)];
    if (bucket == 0 && (filled_ + 1) * 4 <= buckets_.size() * 3) {
      bucket = static_cast<std::uint32_t>(pending);
      ++filled_;
    } else {
      AddToLookup(pending_hash, pending - 1);
    }
    pending = 0;
  };
  // may_be_alias: whether the line holds a "=" at all.
  const auto take = [&](std::string_view line, bool may_be_alias) {
    ++count_;
    const auto slot = static_cast<std::size_t>(count_ - 1);
    const LineStem stem = StemOfLine(line);
    std::size_t hash;
    if (stem.keep <= kShortLimit) {
      // Nearly every line: the stem and the tag fill the slot, and its
      // text ends in ".DAT". Made here, without the general forms, as
      // this is the one step every line of a whole library's list takes.
      const auto keep = static_cast<std::ptrdiff_t>(stem.keep);
      const std::uint64_t word = KeepLowBytes(UpperCaseWord(stem.words[0]), keep);
      const std::uint32_t tail =
          static_cast<std::uint32_t>(KeepLowBytes(UpperCaseWord(stem.words[1]), keep - 8) & 0xFFFFFF) |
          (kDatFlag | static_cast<std::uint32_t>(stem.keep)) << 24;
      // A slot past those written before holds no long text to free.
      char* to = slot == used_ && slot < capacity_ ? slots_ + kSlotBytes * used_++ : SlotForNewText(slot);
      WriteForm(to, word, tail);
      hash = HashWords(word, tail, 0);
    } else {
      hash = StoreText(slot, EntryText(stem));
    }
    Prefetch(&buckets_[hash & (buckets_.size() - 1)]);
    if (may_be_alias && DescribesAlias(line)) aliases_.insert(Slot(slot));
    add_pending();
    pending = slot + 1;
    pending_hash = hash;
  };
  try {
    // The lines the reader holds ready come many at a time; the others
    // one by one, each after its end test.
    std::string_view ready[64];
    while (true) {
      std::size_t n = list->ReadyLines(ready, std::size(ready));
      if (n == 0) {
        if (list->AtEnd()) break;
        try {
          ready[0] = list->ReadLineView();
        } catch (...) {
          const auto slot = static_cast<std::size_t>(count_++);
          if (slot >= used_) SlotForWrite(slot);  // an empty slot
          AddToLookup(HashOfSlot(slot), slot);    // the slot keeps its text and counts as an entry
          throw;
        }
        n = 1;
      }
      // The lines lie one after another, so one search finds the next "="
      // of many lines: a list has few aliases among its lines.
      const char* span_end = ready[n - 1].data() + ready[n - 1].size();
      const auto next_equals = [span_end](const char* from) -> const char* {
        if (from == span_end) return nullptr;  // an empty line's view may hold no address
        return static_cast<const char*>(std::memchr(from, '=', static_cast<std::size_t>(span_end - from)));
      };
      const char* equals = next_equals(ready[0].data());
      for (std::size_t i = 0; i < n; ++i) {
        if (equals != nullptr && equals < ready[i].data()) equals = next_equals(ready[i].data());
        take(ready[i], equals != nullptr && equals < ready[i].data() + ready[i].size());
      }
    }
  } catch (...) {
    add_pending();
    throw;
  }
  add_pending();
  list->Close();
  unofficial_.Load(path, files);
}

std::size_t PartsIndex::StoreText(std::size_t i, const LongText& text) {
  const SlotForm form = FormOf(text);
  char* to = SlotForNewText(i);
  std::uint64_t word = form.word;
  if (TagOf(form.tail) == kLongTag) {
    std::size_t at = long_texts_.size();
    if (free_long_texts_.empty()) {
      long_texts_.push_back(text);
    } else {
      at = free_long_texts_.back();
      free_long_texts_.pop_back();
      long_texts_[at] = text;
    }
    word = at;
  }
  WriteForm(to, word, form.tail);
  return HashOf(form);
}

char* PartsIndex::SlotForNewText(std::size_t i) {
  if (i < used_) {
    const char* slot = slots_ + i * kSlotBytes;
    if (static_cast<unsigned char>(slot[kSlotBytes - 1]) == kLongTag) {
      free_long_texts_.push_back(static_cast<std::uint32_t>(LoadWord(slot)));
    }
  }
  return SlotForWrite(i);
}

bool PartsIndex::SlotsHoldSameText(std::size_t a, std::size_t b) const {
  return SameText(FormAt(SlotBytes(a), long_texts_), FormAt(SlotBytes(b), long_texts_));
}

std::size_t PartsIndex::HashOfSlot(std::size_t i) const { return HashOf(FormAt(SlotBytes(i), long_texts_)); }

void PartsIndex::AddToLookup(std::size_t hash, std::size_t i) {
  // A lookup needs one copy of an entry. Past a few steps, the buckets met
  // are compared, so that a list of many equal lines (blank lines, comments)
  // stops at a short run of copies instead of making every later copy walk
  // all the earlier ones.
  constexpr std::size_t kStepsBeforeComparing = 16;
  if ((filled_ + 1) * 4 > buckets_.size() * 3) Rehash(buckets_.size() * 2);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t b = hash & mask;
  for (std::size_t step = 0; buckets_[b] != 0; ++step, b = (b + 1) & mask) {
    if (step >= kStepsBeforeComparing && SlotsHoldSameText(buckets_[b] - 1, i)) return;
  }
  buckets_[b] = static_cast<std::uint32_t>(i + 1);
  ++filled_;
}

void PartsIndex::Rehash(std::size_t buckets) {
  std::vector<std::uint32_t> old(buckets, 0);
  old.swap(buckets_);
  const std::size_t mask = buckets - 1;
  for (const std::uint32_t entry : old) {
    if (entry == 0) continue;
    std::size_t b = HashOfSlot(entry - 1) & mask;
    while (buckets_[b] != 0) b = (b + 1) & mask;
    buckets_[b] = entry;
  }
}

bool PartsIndex::IsPartInIndex(std::string_view name) const {
  if (buckets_.empty() || name.size() > kNameLimit) return false;
  // Nearly every name asked for is a short one ending in ".DAT": its form
  // is made straight from its bytes.
  const std::size_t stem = name.size() - 4;
  SlotForm form;
  if (name.size() >= 4 && stem <= kShortLimit && name.ends_with(".DAT")) {
    char bytes[16] = {};
    std::memcpy(bytes, name.data(), stem);
    form = ShortForm(LoadWord(bytes), LoadWord(bytes + 8), stem, kDatFlag | static_cast<std::uint32_t>(stem));
  } else {
    form = FormOf(TextOfName(name));
  }
  const bool is_long = TagOf(form.tail) == kLongTag;
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t b = HashOf(form) & mask; buckets_[b] != 0; b = (b + 1) & mask) {
    const char* slot = slots_ + (buckets_[b] - 1) * kSlotBytes;
    std::uint32_t tail;
    std::memcpy(&tail, slot + 8, 4);
    if (tail != form.tail) continue;
    if (is_long ? SameText(long_texts_[LoadWord(slot)], form.text) : LoadWord(slot) == form.word) return true;
  }
  return false;
}

void PartsIndex::StoreMissingPart(std::int64_t k, std::string_view name) {
  StoreText(static_cast<std::size_t>(count_ + k - 1), TextOfName(name.substr(0, kNameLimit)));
}

std::string PartsIndex::MissingPartAt(std::int64_t k) const { return Slot(static_cast<std::size_t>(count_ + k - 1)); }

std::string PartsIndex::Slot(std::size_t i) const {
  const SlotForm form = FormAt(SlotBytes(i), long_texts_);
  const std::uint32_t tag = TagOf(form.tail);
  if (tag == kLongTag) return std::string(BytesOf(form.text), LengthOf(form.text));
  char bytes[12];
  std::memcpy(bytes, &form.word, 8);
  std::memcpy(bytes + 8, &form.tail, 4);
  std::string text(bytes, tag & ~kDatFlag);
  if ((tag & kDatFlag) != 0) text += ".DAT";
  return text;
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
    // Slots skipped over, and slot i until written, read as empty.
    std::memset(slots_ + used_ * kSlotBytes, 0, (i + 1 - used_) * kSlotBytes);
    used_ = i + 1;
  }
  return slots_ + i * kSlotBytes;
}

}  // namespace quarvel
