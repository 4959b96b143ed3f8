// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as CSV, read by the reader of Rebrickable's files,
// and as a Rebrickable part list. The records, or the error and its line,
// must not depend on the chunks the bytes arrive in; a part list that reads
// gives one row per lot at most, each with a colour code; anything else is
// an error of the program's own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "convert/input/csv_reader.h"
#include "convert/input/rebrickable_part_list.h"
#include "convert/library/parts_index.h"
#include "fuzz_check.h"
#include "support/memory_file_system.h"

namespace {

quarvel::ByteSource Chunks(const std::string& bytes, std::size_t chunk, std::size_t& at) {
  return [&bytes, chunk, &at](char* data, std::size_t capacity) {
    const std::size_t n = std::min({capacity, chunk, bytes.size() - at});
    std::memcpy(data, bytes.data() + at, n);
    at += n;
    return n;
  };
}

// Every record with its line, or the error's words and line, as one text.
std::string Read(const std::string& bytes, std::size_t chunk) {
  std::size_t at = 0;
  quarvel::CsvReader reader(Chunks(bytes, chunk, at), "fuzz.csv");
  std::string out;
  std::vector<std::string> fields;
  try {
    while (reader.Next(&fields)) {
      out += std::to_string(reader.Line()) + ":";
      for (const std::string& field : fields) out += std::to_string(field.size()) + "=" + field + ",";
      out += "\n";
    }
  } catch (const quarvel::Error& e) {
    FUZZ_REQUIRE(e.Kind() == quarvel::ErrorKind::MalformedCsv && e.Line() > 0);
    out += std::string("error ") + e.what();
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_REQUIRE(Read(bytes, bytes.size() + 1) == Read(bytes, 1 + size % 7));

  if (!quarvel::LooksLikeRebrickablePartList(bytes)) return 0;
  quarvel::PartsIndex index;
  quarvel::testing::MemoryFileSystem files;
  quarvel::PartLibrary library(index, files);
  std::size_t at = 0;
  try {
    const quarvel::XmlInventory inventory =
        quarvel::ReadRebrickablePartList(Chunks(bytes, 1 + size % 5, at), "fuzz.csv", nullptr, library, size % 2);
    // A record ends at LF, CR LF or a lone CR.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lines;
    }
    FUZZ_REQUIRE(inventory.rows.size() <= lines + 1);
    for (const quarvel::InventoryRow& row : inventory.rows) FUZZ_REQUIRE(row.color_code && !row.color_code->empty());
  } catch (const quarvel::Error& e) {
    const quarvel::ErrorKind kind = e.Kind();
    FUZZ_REQUIRE(kind == quarvel::ErrorKind::MalformedCsv || kind == quarvel::ErrorKind::NotWholeNumber ||
                 kind == quarvel::ErrorKind::NegativeCount);
  }
  return 0;
}
