// BrickLink XML inventories (root INVENTORY, one ITEM per lot) and BrickStore
// documents (root BrickStoreXML, Inventory/Item), read into inventory rows
// with LDraw part names and colours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "output_files.h"
#include "page_reader.h"
#include "part_library.h"

namespace quarvel {

inline constexpr const char* kBrickLinkFormat = "BrickLink XML";
inline constexpr const char* kBrickStoreFormat = "BrickStore";
// Larger files are refused before they are read: a real inventory of ten
// thousand lots is a few megabytes.
inline constexpr std::size_t kXmlInventoryLimit = 64u << 20;

// An inventory file that cannot be read as one. The message names the
// reason and the line where there is one; the error names the file.
class InventoryFileError : public Error {
 public:
  InventoryFileError(const std::string& reason, std::size_t line, const std::string& path);
};

struct TXmlInventory {
  std::string Format;  // kBrickLinkFormat or kBrickStoreFormat
  std::vector<TInventoryRow> Rows;  // the part lots, in file order
  TReportNotes Notes;
};

// The byte order mark that may start a UTF-8 file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// False in a build without the XML parser, where ReadXmlInventory fails for
// every file.
bool XmlInventoriesReadable();

// Whether a file whose first non-blank line is this is an inventory file
// rather than a page: "<?xml", "<INVENTORY" or "<BrickStoreXML" at its start.
bool LooksLikeXmlInventory(std::string_view first_non_blank_line);

// Reads the whole file's text (lines joined by LF). Throws InventoryFileError.
TXmlInventory ReadXmlInventory(const std::string& text, const std::string& path, PartLibrary& library);

}  // namespace quarvel
