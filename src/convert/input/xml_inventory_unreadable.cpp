// SPDX-License-Identifier: GPL-3.0-or-later
// A build without the XML parser (a cross build given no Expat source) says
// so for every inventory file.
#include "convert/input/xml_inventory.h"

namespace quarvel {

bool XmlInventoriesReadable() { return false; }

XmlInventory ReadXmlInventory(const ByteSource&, const std::string& path, PartLibrary&, bool) {
  throw InventoryFileError(ErrorKind::XmlUnsupported, {}, 0, path);
}

}  // namespace quarvel
