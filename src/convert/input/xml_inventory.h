// SPDX-License-Identifier: GPL-3.0-or-later
// BrickLink XML inventories (root INVENTORY, one ITEM per lot) and BrickStore
// documents (root BrickStoreXML, Inventory/Item), read into inventory rows
// with LDraw part names and colours.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "convert/files/errors.h"
#include "convert/input/report_notes.h"
#include "convert/input/page_reader.h"
#include "convert/library/part_library.h"

namespace quarvel {

inline constexpr const char* kBrickLinkFormat = "BrickLink XML";
inline constexpr const char* kBrickStoreFormat = "BrickStore";
// Larger files are refused: a real inventory of ten thousand lots is a few
// megabytes.
inline constexpr std::size_t kXmlInventoryLimit = 64u << 20;
// How much of a file's start is looked at to tell an inventory file from a
// page; a root element later than this is a page's.
inline constexpr std::size_t kInventoryLookAhead = 64u << 10;

// An inventory file that cannot be read as one, at a line where there is one.
class InventoryFileError : public Error {
 public:
  InventoryFileError(ErrorKind kind, std::string detail, std::size_t line, const std::string& path)
      : Error(kind, path, std::move(detail), line) {}
};

struct XmlInventory {
  std::string format;              // kBrickLinkFormat or kBrickStoreFormat
  std::vector<InventoryRow> rows;  // the part lots placed, in file order
  ReportNotes notes;
};

// False in a build without the XML parser, where ReadXmlInventory fails for
// every file.
bool XmlInventoriesReadable();

// Whether a file that starts with these bytes (its first kInventoryLookAhead
// or all of a shorter file) is an inventory file rather than a page: past a
// byte order mark, blanks, comments, processing instructions and a DOCTYPE,
// its root element is INVENTORY or BrickStoreXML in any letter case; or the
// file declares itself XML and has no html root there.
bool LooksLikeXmlInventory(std::string_view start);

// Fills up to capacity bytes of the file at data; 0 at its end.
using ByteSource = std::function<std::size_t(char* data, std::size_t capacity)>;
// The bytes, which must outlive it, as a file's.
ByteSource BytesIn(std::string_view bytes);

// Reads an inventory file lot by lot as it is asked, in any encoding the XML
// parser knows, holding only the rows of the last bytes parsed and what the
// report's notes list: a file of any size takes the memory of a few lots.
// Throws InventoryFileError for a file that is not well-formed XML, declares
// entities, is larger than kXmlInventoryLimit, has another root or a
// quantity that is no count of bricks. Extra lots become rows only when
// place_extras; otherwise the notes list them.
class XmlInventoryReader {
 public:
  XmlInventoryReader(ByteSource read, std::string path, PartLibrary& library, bool place_extras = false);
  ~XmlInventoryReader();
  XmlInventoryReader(const XmlInventoryReader&) = delete;
  XmlInventoryReader& operator=(const XmlInventoryReader&) = delete;

  // kBrickLinkFormat or kBrickStoreFormat, read on until the root is seen.
  const std::string& Format();
  // The next part lot placed, in file order; false at the file's end, once
  // all of it is known to be an inventory, and again after that.
  bool Next(InventoryRow* row);
  // Complete once Next has returned false.
  const ReportNotes& Notes() const;

 private:
  class Parser;
  std::unique_ptr<Parser> parser_;
};

// The whole file at once: its rows, format and notes.
XmlInventory ReadXmlInventory(const ByteSource& read, const std::string& path, PartLibrary& library,
                              bool place_extras = false);
XmlInventory ReadXmlInventory(std::string_view text, const std::string& path, PartLibrary& library,
                              bool place_extras = false);

}  // namespace quarvel
