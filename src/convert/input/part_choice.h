// SPDX-License-Identifier: GPL-3.0-or-later
// Which part file of the local library a BrickLink item id stands for: the
// whole resolution chain, from the id itself to a print's plain mould.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "convert/library/part_library.h"

namespace quarvel {

struct PartChoice {
  std::string part_file;  // upper case, ending in ".DAT"
  // The printed or stickered id when part_file is its plain mould because
  // the library lacks the print; empty otherwise.
  std::string print_not_in_library;
};

// The part file a BrickLink item id (any letter case, with or without
// ".dat") means in this library, the first of:
//   1. the id itself;
//   2. the CC0 table's LDraw names for the id that are a part's own;
//   3. the id with the latest LDraw revision letter the library has
//      ("3023" becomes "3023B.DAT");
//   4. the table's names that are aliases (their parts.lst description
//      starts with "="), which stand for another number;
//   5. for a printed or stickered id (PlainMouldOf), steps 1 to 4 for its
//      plain mould, noted in print_not_in_library;
//   6. the id itself, which is then missing.
// Within a step the parts list's entries go before files only in a parts
// folder. Never falls back to the mould when the print itself is there.
PartChoice ChoosePartFile(std::string_view item_id, PartLibrary& library);

// The plain mould of a printed or stickered part id, lower case; empty for
// an id that is no print. A print is a mould (digits, optionally one
// revision letter) followed by "p" and letters or digits: BrickLink's
// "pb" (printed or stickered), "pr" (printed) and "pat" (patterned) ids, as
// in 3068bpb0001 and 3626cpr0001, and LDraw's p-suffix names, as in
// 3068bp01 and 973pat.
std::string PlainMouldOf(std::string_view item_id);

// ChoosePartFile for the lots of one file: each id is worked out once, as a
// file names most parts in several colours.
class PartChooser {
 public:
  explicit PartChooser(PartLibrary& library) : library_(library) {}
  // The choice for the id; first is true the first time an id is asked.
  const PartChoice& Choose(const std::string& item_id, bool* first = nullptr);

 private:
  PartLibrary& library_;
  std::unordered_map<std::string, PartChoice> chosen_;
};

}  // namespace quarvel
