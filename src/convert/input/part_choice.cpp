// SPDX-License-Identifier: GPL-3.0-or-later
// The resolution chain from a BrickLink item id to a part file.
#include "convert/input/part_choice.h"

#include <algorithm>
#include <vector>

#include "convert/files/text_ops.h"
#include "convert/input/bricklink_tables.h"

namespace quarvel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

std::string UpperAscii(std::string_view s) {
  std::string upper(s);
  text::UpperAscii(upper);
  return upper;
}

std::string_view WithoutDat(std::string_view id) {
  // The length test leaves an id that is nothing but ".dat" as it is, so stripping never yields an
  // empty id.
  if (id.size() > 4 && UpperAscii(id.substr(id.size() - 4)) == ".DAT") id.remove_suffix(4);
  return id;
}

// Steps 1 to 4 of the chain; empty when the library has none of them.
std::string ChooseAmongNames(std::string_view id, PartLibrary& library) {
  const std::string stem = UpperAscii(id);
  const std::string own = stem + ".DAT";
  if (library.Has(own)) return own;
  // The table lists an id's names newest revision first.
  std::vector<std::string> names = LdrawNamesForBrickLinkItem(id);
  for (std::string& name : names) name = UpperAscii(name) + ".DAT";
  // The stable partition moves aliases to the back and keeps the table's order of preference
  // within both groups.
  const auto aliases = std::stable_partition(names.begin(), names.end(),
                                             [&](const std::string& name) { return !library.IsAlias(name); });
  // The index before the parts folder, as the index is what the run finds.
  const auto first_had = [&](auto from, auto to) -> std::string {
    // Two full passes, so a later name in the index wins over an earlier one found only by Has.
    for (auto it = from; it != to; ++it) {
      if (library.InIndex(*it)) return *it;
    }
    for (auto it = from; it != to; ++it) {
      if (library.Has(*it)) return *it;
    }
    return {};
  };
  if (std::string name = first_had(names.begin(), aliases); !name.empty()) return name;
  // The revision search sits between the two groups: an alias stands for another number and is
  // tried only when no revision of this one exists.
  if (std::string revised = library.LatestRevision(stem); !revised.empty()) return revised;
  return first_had(aliases, names.end());
}

}  // namespace

// For "3068bpb0001" the digits end at 4, the revision letter b moves i to 5, and the p there gives
// "3068b". In "973pat" the p is not taken as a revision letter, which leaves "973".
std::string PlainMouldOf(std::string_view item_id) {
  const std::string id = text::LowerAsciiCopy(std::string(WithoutDat(item_id)));
  std::size_t i = 0;
  while (i < id.size() && IsDigit(id[i])) ++i;
  if (i == 0) return {};
  if (i < id.size() && IsLower(id[i]) && id[i] != 'p') ++i;
  // Something must follow the p, so "3001p" is no print.
  if (i + 1 >= id.size() || id[i] != 'p') return {};
  if (!std::all_of(id.begin() + static_cast<std::ptrdiff_t>(i) + 1, id.end(),
                   [](char c) { return IsDigit(c) || IsLower(c); })) {
    return {};
  }
  return id.substr(0, i);
}

PartChoice ChoosePartFile(std::string_view item_id, PartLibrary& library) {
  const std::string_view id = WithoutDat(item_id);
  if (std::string name = ChooseAmongNames(id, library); !name.empty()) return {std::move(name), {}};
  if (const std::string mould = PlainMouldOf(id); !mould.empty()) {
    // The noted print id has lost its ".dat" but keeps the caller's letter case.
    if (std::string name = ChooseAmongNames(mould, library); !name.empty()) return {std::move(name), std::string(id)};
  }
  return {UpperAscii(id) + ".DAT", {}};
}

// The key is the id as spelled, so "3001" and "3001.dat" are separate entries and each reports
// first once. The returned reference outlives later insertions, because unordered_map does not
// move its elements when it rehashes.
const PartChoice& PartChooser::Choose(const std::string& item_id, bool* first) {
  const auto known = chosen_.find(item_id);
  if (first != nullptr) *first = known == chosen_.end();
  if (known != chosen_.end()) return known->second;
  return chosen_.emplace(item_id, ChoosePartFile(item_id, library_)).first->second;
}

}  // namespace quarvel
