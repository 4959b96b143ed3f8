// SPDX-License-Identifier: GPL-3.0-or-later
// A build without the XML parser (a cross build given no Expat source) says
// so for every inventory file.
#include "convert/input/xml_inventory.h"

namespace quarvel {

class XmlInventoryReader::Parser {};

bool XmlInventoriesReadable() { return false; }

XmlInventoryReader::XmlInventoryReader(ByteSource, std::string path, PartLibrary&, bool) {
  throw InventoryFileError(ErrorKind::XmlUnsupported, {}, 0, path);
}

XmlInventoryReader::~XmlInventoryReader() = default;

const std::string& XmlInventoryReader::Format() {
  static const std::string kNone;
  return kNone;
}

bool XmlInventoryReader::Next(InventoryRow*) { return false; }

const ReportNotes& XmlInventoryReader::Notes() const {
  static const ReportNotes kNone;
  return kNone;
}

}  // namespace quarvel
