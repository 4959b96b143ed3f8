// Fuzz target: any bytes as a parts list, loaded into the index and queried.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "convert/parts_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("quarvel-fuzz-parts-" + std::to_string(::getpid()))).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  quarvel::PartsIndex index;
  index.LoadPartsIndex(path, quarvel::RealFileSystem());
  for (std::int64_t i = 0; i < index.PartsCount(); ++i) {
    const std::string_view entry = index.Slot(static_cast<std::size_t>(i));
    if (entry.size() > quarvel::PartsIndex::kNameLimit || !index.IsPartInIndex(entry)) __builtin_trap();
  }
  index.StoreMissingPart(1, std::string(reinterpret_cast<const char*>(data), size));
  if (index.MissingPartAt(1).size() > quarvel::PartsIndex::kNameLimit) __builtin_trap();
  return 0;
}
