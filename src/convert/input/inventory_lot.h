// SPDX-License-Identifier: GPL-3.0-or-later
// One lot of an inventory file, as its elements gave it, made into a row
// of the model or a note of the report.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "convert/input/part_choice.h"
#include "convert/input/xml_inventory.h"

namespace quarvel {

// The section marks: BrickLink's EXTRA, ALTERNATE (with MATCHID) and
// COUNTERPART, BrickStore's Status (I include, X exclude, E extra) and its
// own alternate and counterpart elements.
enum class LotField {
  Type,
  Id,
  Color,
  Quantity,
  MinQuantity,
  QuantityFilled,
  Name,
  Extra,
  Alternate,
  MatchId,
  Counterpart,
  Status
};
inline constexpr std::size_t kLotFieldCount = 12;

struct LotText {
  bool present = false;
  std::string text;          // the element's text as the parser gave it
  std::size_t line = 0;      // where the element starts, for a quantity
  std::string_view element;  // its name as the format spells it
};

struct Lot {
  std::array<LotText, kLotFieldCount> fields;
  LotText& operator[](LotField f) { return fields[static_cast<std::size_t>(f)]; }
  const LotText& operator[](LotField f) const { return fields[static_cast<std::size_t>(f)]; }
};

// Adds a regular part lot to inventory.rows, and an extra part lot too when
// place_extras; any other lot to the notes of its section (excluded,
// counterpart, alternate, extra, in that order of the marks) or to the
// items not placed. Throws InventoryFileError, naming path, for a quantity
// (QTY, MINQTY or QTYFILLED, used or not) that is not decimal digits or
// is below 0. The lot's texts are trimmed in place to the values used.
void AddLot(Lot& lot, const std::string& path, PartChooser& parts, bool place_extras, XmlInventory& inventory);

}  // namespace quarvel
