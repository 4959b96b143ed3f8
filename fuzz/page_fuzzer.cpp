// Fuzz target: one page, any bytes, through a whole conversion run with
// favourites on; the four outputs go to a scratch folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "convert/conversion_run.h"
#include "convert/errors.h"
#include "convert/xml_inventory.h"

namespace {

struct Scratch {
  Scratch() {
    dir = std::filesystem::temp_directory_path() / ("quarvel-fuzz-page-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "parts.lst") << "3001.dat Brick 2 x 4\n3003.dat Brick 2 x 2\n.dat\n";
    parts.LoadPartsIndex((dir / "parts.lst").string(), quarvel::RealFileSystem());
    colors.FillColorTable();
  }
  std::filesystem::path dir;
  quarvel::PartsIndex parts;
  quarvel::ColorTable colors;
  quarvel::RandomSource random;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  const std::string page = (scratch.dir / "page.htm").string();
  std::ofstream(page, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  const std::string favorites = (scratch.dir / "fav.txt").string(), author = "Fuzz";
  std::string document, dialect;
  quarvel::TConversionContext context{scratch.parts, scratch.colors, scratch.random, quarvel::RealFileSystem(),
                                      favorites,     author,         document,       dialect};
  quarvel::TConversionOptions options;
  options.CreateFavorites = true;
  // One piece per row: with one per piece a single quantity of two billion
  // would make the run write two billion lines, which is correct but slow.
  options.PiecesMode = quarvel::TPiecesMode::OnePiece;
  try {
    quarvel::RunConversion(page, options, context);
  } catch (const quarvel::IntegerConversionError&) {
  } catch (const quarvel::InventoryFileError&) {  // bytes that start like an inventory file but are none
  }
  return 0;
}
