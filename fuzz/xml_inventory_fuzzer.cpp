// Fuzz target: any bytes read as a BrickLink XML or BrickStore file, against
// a library whose parts folder holds a moved part, so that the mapping and
// the folder lookups run too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "convert/xml_inventory.h"

namespace {

struct Library {
  Library() {
    dir = std::filesystem::temp_directory_path() / ("quarvel-fuzz-xml-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "parts");
    std::ofstream(dir / "parts.lst") << "3001.dat Brick 2 x 4\n3815b.dat Minifig Hips\n6141.dat\n";
    std::ofstream(dir / "parts/3023.dat") << "0 ~Moved to 3023b\n";
    index.LoadPartsIndex((dir / "parts.lst").string(), quarvel::RealFileSystem());
  }
  std::filesystem::path dir;
  quarvel::PartsIndex index;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Library library;
  quarvel::PartLibrary parts(library.index, quarvel::RealFileSystem());
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const auto inventory = quarvel::ReadXmlInventory(text, "fuzz.xml", parts);
    for (const auto& row : inventory.Rows) parts.Find(row.PartFile);
  } catch (const quarvel::InventoryFileError&) {
  }
  return 0;
}
