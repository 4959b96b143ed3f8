// Telling an inventory file from a page, and its error; these need no XML
// parser, so every build has them.
#include "xml_inventory.h"

namespace quarvel {

InventoryFileError::InventoryFileError(const std::string& reason, std::size_t line, const std::string& path)
    : Error(reason + (line > 0 ? " at line " + std::to_string(line) : std::string()), path) {}

bool LooksLikeXmlInventory(std::string_view line) {
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  line.remove_prefix(first);
  return line.starts_with("<?xml") || line.starts_with("<INVENTORY") || line.starts_with("<BrickStoreXML");
}

}  // namespace quarvel
