// A build without the XML parser (the Windows cross build: Debian has no
// pugixml for mingw-w64) says so for every inventory file.
#include "xml_inventory.h"

namespace quarvel {

bool XmlInventoriesReadable() { return false; }

TXmlInventory ReadXmlInventory(const std::string&, const std::string& path, PartLibrary&) {
  throw InventoryFileError("This build of the program cannot read XML inventory files", 0, path);
}

}  // namespace quarvel
