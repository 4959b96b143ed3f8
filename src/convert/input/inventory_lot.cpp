// SPDX-License-Identifier: GPL-3.0-or-later
// From a lot's element texts to a row: quantity, colour and part file.
#include "convert/input/inventory_lot.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "convert/input/bricklink_tables.h"
#include "convert/files/integer_text.h"
#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

// An element's text without surrounding white space, every control
// character a blank, so that no value can break an output line.
void Normalize(std::string& value) {
  for (char& c : value) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  const auto first = value.find_first_not_of(' ');
  if (first == std::string::npos) {
    value.clear();
    return;
  }
  value.erase(value.find_last_not_of(' ') + 1);
  value.erase(0, first);
}

// A field's value, once Normalize has made it one.
const std::string& Value(const LotText& field) { return field.text; }

std::string TypeName(std::string_view type) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"P", "Part"}, {"M", "Minifig"}, {"S", "Set"},          {"G", "Gear"},
      {"B", "Book"}, {"C", "Catalog"}, {"I", "Instructions"}, {"O", "Original Box"},
  };
  for (const auto& [letter, name] : kNames) {
    if (type == letter) return name;
  }
  return std::string(type);
}

// A count of bricks: decimal digits, 0 or more, no sign of plus nor base.
std::int64_t Count(const LotText& field, const std::string& path) {
  const std::string& value = Value(field);
  const std::string_view digits = value.starts_with('-') ? std::string_view(value).substr(1) : value;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw InventoryFileError(ErrorKind::NotWholeNumber, value, field.line, path);
  }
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
// below 0), else 1. Every quantity the lot gives is checked, used or not.
std::int64_t Quantity(const Lot& lot, const std::string& path) {
  const auto count = [&](LotField f) -> std::int64_t { return lot[f].present ? Count(lot[f], path) : 0; };
  const std::int64_t wanted = count(LotField::MinQuantity);
  const std::int64_t filled = count(LotField::QuantityFilled);
  if (lot[LotField::Quantity].present) return count(LotField::Quantity);
  if (lot[LotField::MinQuantity].present) return std::max<std::int64_t>(0, wanted - filled);
  return 1;
}

// Y (BrickLink) or true (BrickStore), in any letter case, or 1.
bool Marked(const LotText& field) {
  const std::string& value = Value(field);
  return text::EqualsIgnoringCase(value, "Y") || text::EqualsIgnoringCase(value, "true") || value == "1";
}

enum class Section { Regular, Extra, Alternate, Counterpart, Excluded };

Section SectionOf(const Lot& lot) {
  const std::string& status = Value(lot[LotField::Status]);
  if (text::EqualsIgnoringCase(status, "X")) return Section::Excluded;
  if (Marked(lot[LotField::Counterpart])) return Section::Counterpart;
  if (Marked(lot[LotField::Alternate])) return Section::Alternate;
  if (Marked(lot[LotField::Extra]) || text::EqualsIgnoringCase(status, "E")) return Section::Extra;
  return Section::Regular;
}

// BrickLink's colour 0, "not applicable" (sticker sheets, most gear), is
// the colour of the part's parent.
constexpr BrickLinkColor kNotApplicable = {0, kUnmappedColorCode, "Main Colour"};

std::optional<BrickLinkColor> MapColor(const std::string& color) {
  if (color == "0") return kNotApplicable;
  const std::string_view digits = color.starts_with('-') ? std::string_view(color).substr(1) : color;
  if (digits.empty() || digits.size() > 9 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int id = 0;
  std::from_chars(color.data(), color.data() + color.size(), id);
  return FindBrickLinkColor(id);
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

void AddLot(Lot& lot, const std::string& path, PartChooser& parts, bool place_extras, XmlInventory& inventory) {
  for (LotText& field : lot.fields) Normalize(field.text);
  // A lot without a type is a part.
  const std::string_view type = Value(lot[LotField::Type]).empty() ? "P" : std::string_view(Value(lot[LotField::Type]));
  const std::string& id = Value(lot[LotField::Id]);
  const std::int64_t quantity = Quantity(lot, path);
  const std::string& name = Value(lot[LotField::Name]);
  const std::string& color = Value(lot[LotField::Color]);
  // A lot without an item id names no part file to place.
  const bool is_part = type == "P" && !id.empty();
  const Section section = SectionOf(lot);
  const auto leave_out = [&](std::vector<ReportNotes::LeftOut>& list) {
    ReportNotes::LeftOut item{std::string(type), id, quantity, std::string(type), {}, name, {}};
    if (section == Section::Alternate) item.match_id = Value(lot[LotField::MatchId]);
    if (is_part) {
      const auto mapped = MapColor(color);
      item.color_code = mapped ? mapped->ldraw_code : kUnmappedColorCode;
      item.color_name = mapped ? mapped->ldraw_name : "BrickLink color " + color;
    }
    list.push_back(std::move(item));
  };
  switch (section) {
    case Section::Excluded: return leave_out(inventory.notes.excluded);
    case Section::Counterpart: return leave_out(inventory.notes.counterparts);
    case Section::Alternate: return leave_out(inventory.notes.alternates);
    case Section::Extra:
    case Section::Regular: break;
  }
  if (!is_part) {
    inventory.notes.not_placed.push_back({std::string(type), TypeName(type), id, std::to_string(quantity), name});
    return;
  }
  if (section == Section::Extra && !place_extras) return leave_out(inventory.notes.extras);
  bool first = false;
  const PartChoice& choice = parts.Choose(id, &first);
  if (first && !choice.print_not_in_library.empty()) {
    inventory.notes.print_fallbacks.push_back({choice.print_not_in_library, choice.part_file});
  }
  InventoryRow row;
  row.quantity = std::to_string(quantity);
  row.part_file = choice.part_file;
  row.description = name;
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
