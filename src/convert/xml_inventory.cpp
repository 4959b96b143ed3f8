// Reading BrickLink XML and BrickStore files with pugixml. DTD entities are
// never expanded (pugixml has no DTD processing), and a DOCTYPE that declares
// any is refused, as no inventory needs one.
#include "xml_inventory.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>

#include "bricklink_tables.h"
#include "integer_text.h"

namespace quarvel {
namespace {

std::size_t LineAt(const std::string& text, std::ptrdiff_t offset) {
  if (offset < 0) return 0;
  const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
}

// An element's text without surrounding white space, every control
// character a blank, so that no value can break an output line.
std::string Value(const pugi::xml_node& item, const char* name) {
  std::string value = item.child(name).text().get();
  for (char& c : value) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  const auto first = value.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

std::string UpperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string TypeName(const std::string& type) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"P", "Part"},         {"M", "Minifig"}, {"S", "Set"},     {"G", "Gear"},
      {"B", "Book"},         {"C", "Catalog"}, {"I", "Instructions"}, {"O", "Original Box"},
  };
  for (const auto& [letter, name] : kNames) {
    if (type == letter) return name;
  }
  return type;
}

// The element names of one format.
struct TFields {
  const char* Type;
  const char* Id;
  const char* Color;
  const char* Quantity;
  const char* Name;  // nullptr: the format has none
};
constexpr TFields kBrickLinkFields{"ITEMTYPE", "ITEMID", "COLOR", "QTY", nullptr};
constexpr TFields kBrickStoreFields{"ItemTypeID", "ItemID", "ColorID", "Qty", "ItemName"};

class Reader {
 public:
  Reader(const std::string& text, const std::string& path, PartLibrary& library)
      : text_(text), path_(path), library_(library) {}

  void ReadItem(const pugi::xml_node& item, const TFields& fields, TXmlInventory& inventory) {
    // A lot without a type is a part. (Built, not assigned: GCC 12 warns
    // falsely, -Wrestrict, on assigning a literal here at -O3.)
    const std::string given_type = Value(item, fields.Type);
    const std::string type = given_type.empty() ? std::string("P") : given_type;
    const std::string id = Value(item, fields.Id);
    const std::string quantity = Quantity(item, fields);
    const std::string name = fields.Name ? Value(item, fields.Name) : std::string();
    // A lot without an item id names no part file to place.
    if (type != "P" || id.empty()) {
      inventory.Notes.NotPlaced.push_back({type, TypeName(type), id, quantity, name});
      return;
    }
    TInventoryRow row;
    row.Quantity = quantity;
    row.PartFile = PartFile(id);
    row.Description = name;
    const std::string color = Value(item, fields.Color);
    if (const auto mapped = MapColor(color)) {
      row.ColorCode = mapped->LdrawCode;
      row.ColorName = mapped->LdrawName;
    } else {
      row.ColorCode = kUnmappedColorCode;
      row.ColorName = "BrickLink color " + color;
      NoteUnmapped(color, inventory);
    }
    inventory.Rows.push_back(std::move(row));
  }

 private:
  std::int64_t Number(const pugi::xml_node& item, const char* name) {
    const std::string value = Value(item, name);
    try {
      return ParseInteger(value);
    } catch (const IntegerConversionError& e) {
      throw InventoryFileError(e.what(), LineAt(text_, item.child(name).offset_debug()), path_);
    }
  }

  // QTY, else what a wanted list still wants (MINQTY less QTYFILLED), else 1.
  std::string Quantity(const pugi::xml_node& item, const TFields& fields) {
    if (item.child(fields.Quantity)) return std::to_string(Number(item, fields.Quantity));
    if (item.child("MINQTY")) {
      const std::int64_t filled = item.child("QTYFILLED") ? Number(item, "QTYFILLED") : 0;
      return std::to_string(std::max<std::int64_t>(0, Number(item, "MINQTY") - filled));
    }
    return "1";
  }

  // The item id itself when the library has it, else the first LDraw name
  // the table gives that the library has (in the index before the parts
  // folder), else the item id, which the run then reports missing.
  std::string PartFile(const std::string& id) {
    const std::string own = UpperAscii(id) + ".DAT";
    if (library_.Has(own)) return own;
    std::vector<std::string> names = LdrawNamesForBrickLinkItem(id);
    for (std::string& name : names) name = UpperAscii(name) + ".DAT";
    for (const std::string& name : names) {
      if (library_.InIndex(name)) return name;
    }
    for (const std::string& name : names) {
      if (library_.Has(name)) return name;
    }
    return own;
  }

  static std::optional<TBrickLinkColor> MapColor(const std::string& color) {
    if (color.empty() || color.size() > 9 || !std::all_of(color.begin(), color.end(), [](char c) {
          return c >= '0' && c <= '9';
        })) {
      return std::nullopt;
    }
    return FindBrickLinkColor(std::stoi(color));
  }

  static void NoteUnmapped(const std::string& color, TXmlInventory& inventory) {
    auto& colors = inventory.Notes.UnmappedColors;
    const auto it = std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.BrickLinkId == color; });
    if (it != colors.end()) ++it->Lots;
    else colors.push_back({color, 1});
  }

  const std::string& text_;
  const std::string& path_;
  PartLibrary& library_;
};

}  // namespace

bool XmlInventoriesReadable() { return true; }

TXmlInventory ReadXmlInventory(const std::string& text, const std::string& path, PartLibrary& library) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
  const std::string& original = text;
  if (!parsed) {
    throw InventoryFileError(std::string("Not well-formed XML: ") + parsed.description(),
                             LineAt(original, parsed.offset), path);
  }
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() == pugi::node_doctype && std::string_view(node.value()).find('[') != std::string_view::npos) {
      throw InventoryFileError("Not an inventory: its DOCTYPE declares entities", LineAt(original, node.offset_debug()),
                               path);
    }
  }
  const pugi::xml_node root = document.document_element();
  const std::string root_name = root.name();
  TXmlInventory inventory;
  Reader reader(original, path, library);
  if (root_name == "INVENTORY") {
    inventory.Format = kBrickLinkFormat;
    for (const pugi::xml_node& item : root.children("ITEM")) reader.ReadItem(item, kBrickLinkFields, inventory);
  } else if (root_name == "BrickStoreXML") {
    inventory.Format = kBrickStoreFormat;
    for (const pugi::xml_node& item : root.child("Inventory").children("Item")) {
      reader.ReadItem(item, kBrickStoreFields, inventory);
    }
  } else {
    throw InventoryFileError("Not a BrickLink or BrickStore inventory: its root element is <" + root_name + ">",
                             LineAt(original, root.offset_debug()), path);
  }
  return inventory;
}

}  // namespace quarvel
