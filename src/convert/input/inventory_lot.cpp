// SPDX-License-Identifier: GPL-3.0-or-later
// From a lot's element texts to a row: quantity, colour and part file.
#include "convert/input/inventory_lot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "convert/input/bricklink_tables.h"
#include "convert/files/integer_text.h"
#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

// An element's text without surrounding white space, every control
// character a blank, so that no value can break an output line.
std::string Value(const LotText& field) {
  std::string value = field.text;
  for (char& c : value) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  const auto first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

std::string UpperAscii(std::string_view s) {
  std::string upper(s);
  text::UpperAscii(upper);
  return upper;
}

std::string TypeName(const std::string& type) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"P", "Part"}, {"M", "Minifig"}, {"S", "Set"},          {"G", "Gear"},
      {"B", "Book"}, {"C", "Catalog"}, {"I", "Instructions"}, {"O", "Original Box"},
  };
  for (const auto& [letter, name] : kNames) {
    if (type == letter) return name;
  }
  return type;
}

// A count of bricks: a whole number, 0 or more.
std::int64_t Count(const LotText& field, const std::string& path) {
  const std::string value = Value(field);
  std::int64_t count;
  try {
    count = ParseInteger(value);
  } catch (const IntegerConversionError& e) {
    throw InventoryFileError(ErrorKind::NotWholeNumber, e.Text(), field.line, path);
  }
  if (count < 0) {
    throw InventoryFileError(ErrorKind::NegativeCount, std::string(field.element) + " '" + value + "'", field.line,
                             path);
  }
  return count;
}

// QTY, else what a wanted list still wants (MINQTY less QTYFILLED, never
// below 0), else 1.
std::string Quantity(const Lot& lot, const std::string& path) {
  if (lot[LotField::Quantity].present) return std::to_string(Count(lot[LotField::Quantity], path));
  if (lot[LotField::MinQuantity].present) {
    const std::int64_t wanted = Count(lot[LotField::MinQuantity], path);
    const LotText& filled = lot[LotField::QuantityFilled];
    return std::to_string(std::max<std::int64_t>(0, wanted - (filled.present ? Count(filled, path) : 0)));
  }
  return "1";
}

std::optional<BrickLinkColor> MapColor(const std::string& color) {
  const std::string_view digits = color.starts_with('-') ? std::string_view(color).substr(1) : color;
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return FindBrickLinkColor(std::stoi(color));
}

void NoteUnmapped(const std::string& color, XmlInventory& inventory) {
  auto& colors = inventory.notes.unmapped_colors;
  const auto it = std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.brick_link_id == color; });
  if (it != colors.end())
    ++it->lots;
  else
    colors.push_back({color, 1});
}

}  // namespace

const std::string& PartChooser::PartFile(const std::string& id) {
  const auto known = chosen_.find(id);
  if (known != chosen_.end()) return known->second;
  return chosen_.emplace(id, Choose(id)).first->second;
}

std::string PartChooser::Choose(std::string_view id) {
  PartLibrary& library = library_;
  if (id.size() > 4 && UpperAscii(id.substr(id.size() - 4)) == ".DAT") id.remove_suffix(4);
  const std::string stem = UpperAscii(id);
  const std::string own = stem + ".DAT";
  if (library.Has(own)) return own;
  if (std::string revised = library.LatestRevision(stem); !revised.empty()) return revised;
  // The table lists an id's names newest revision first; a part's own name
  // goes before an alias, which only stands for another number.
  std::vector<std::string> names = LdrawNamesForBrickLinkItem(id);
  for (std::string& name : names) name = UpperAscii(name) + ".DAT";
  std::stable_partition(names.begin(), names.end(), [&](const std::string& name) { return !library.IsAlias(name); });
  // The index before the parts folder, as the index is what the run finds.
  for (const std::string& name : names) {
    if (library.InIndex(name)) return name;
  }
  for (const std::string& name : names) {
    if (library.Has(name)) return name;
  }
  return own;
}

void AddLot(const Lot& lot, const std::string& path, PartChooser& parts, XmlInventory& inventory) {
  // A lot without a type is a part. (Built, not assigned: GCC 12 warns
  // falsely, -Wrestrict, on assigning a literal here at -O3.)
  const std::string given_type = Value(lot[LotField::Type]);
  const std::string type = given_type.empty() ? std::string("P") : given_type;
  const std::string id = Value(lot[LotField::Id]);
  const std::string quantity = Quantity(lot, path);
  const std::string name = Value(lot[LotField::Name]);
  // A lot without an item id names no part file to place.
  if (type != "P" || id.empty()) {
    inventory.notes.not_placed.push_back({type, TypeName(type), id, quantity, name});
    return;
  }
  InventoryRow row;
  row.quantity = quantity;
  row.part_file = parts.PartFile(id);
  row.description = name;
  const std::string color = Value(lot[LotField::Color]);
  if (const auto mapped = MapColor(color)) {
    row.color_code = mapped->ldraw_code;
    row.color_name = mapped->ldraw_name;
  } else {
    row.color_code = kUnmappedColorCode;
    row.color_name = "BrickLink color " + color;
    NoteUnmapped(color, inventory);
  }
  inventory.rows.push_back(std::move(row));
}

}  // namespace quarvel
