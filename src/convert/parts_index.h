// The local part library's index, read from its parts list, and the missing
// list of the current conversion run stored in the slots after it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "text_file.h"

namespace quarvel {

class PartsIndex {
 public:
  static constexpr std::size_t kNameLimit = 20;
  // Slots the table starts with; it grows past this instead of dropping
  // entries of a long parts list or names of a long missing list.
  static constexpr std::size_t kInitialSlots = 10000;

  PartsIndex();

  // Reads the parts list at path: each line gives the entry "text before its
  // first .DAT, upper-cased" + ".DAT", cut to 20 characters. No file there:
  // nothing changes. A failed open changes nothing; a failed read keeps the
  // lines before it (and counts the failed one).
  void LoadPartsIndex(const std::string& path, FileSystem& files);

  // Whether one of the index entries equals name exactly.
  bool IsPartInIndex(const std::string& name) const;

  // The k-th missing name of the run (k from 1), cut to 20 characters.
  void StoreMissingPart(std::int64_t k, const std::string& name);
  const std::string& MissingPartAt(std::int64_t k) const;

  std::int64_t PartsCount() const { return count_; }
  // The parts list the index was last loaded from; empty before any load.
  const std::string& ListPath() const { return list_path_; }
  // Slot i, counted from 0; slots never written read as empty.
  const std::string& Slot(std::size_t i) const;

 private:
  std::string& SlotForWrite(std::size_t i);

  std::vector<std::string> slots_;
  std::int64_t count_ = 0;
  std::string list_path_;
  // The entries of slots 0 .. count_ - 1, for a lookup that answers exactly
  // as a scan of those slots would. Rebuilt lazily after a load.
  mutable std::unordered_set<std::string> lookup_;
  mutable bool lookup_stale_ = false;
};

}  // namespace quarvel
