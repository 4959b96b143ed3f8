// SPDX-License-Identifier: GPL-3.0-or-later
// One lot of an inventory file, as its elements gave it, made into a row
// of the model or a note of the report.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "convert/library/part_library.h"
#include "convert/input/xml_inventory.h"

namespace quarvel {

enum class LotField { Type, Id, Color, Quantity, MinQuantity, QuantityFilled, Name };
inline constexpr std::size_t kLotFieldCount = 7;

struct LotText {
  bool present = false;
  std::string text;          // the element's text as the parser gave it
  std::size_t line = 0;      // where the element starts
  std::string_view element;  // its name as the format spells it
};

struct Lot {
  std::array<LotText, kLotFieldCount> fields;
  LotText& operator[](LotField f) { return fields[static_cast<std::size_t>(f)]; }
  const LotText& operator[](LotField f) const { return fields[static_cast<std::size_t>(f)]; }
};

// The part file a BrickLink item id means in this library, upper case with
// ".DAT": the id itself; else the id with the latest revision letter the
// library has; else the first of the table's LDraw names the library has, a
// part's own name before an alias; else the id itself, which is then missing.
// Each id is worked out once: a file names most parts in several colours.
class PartChooser {
 public:
  explicit PartChooser(PartLibrary& library) : library_(library) {}
  const std::string& PartFile(const std::string& id);

 private:
  std::string Choose(std::string_view id);

  PartLibrary& library_;
  std::unordered_map<std::string, std::string> chosen_;
};

// Adds a part lot to inventory.rows, any other lot to its notes. Throws
// InventoryFileError, naming path, for a quantity that is no whole number
// or below 0.
void AddLot(const Lot& lot, const std::string& path, PartChooser& parts, XmlInventory& inventory);

}  // namespace quarvel
