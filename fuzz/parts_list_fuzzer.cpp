// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a parts list. The index must hold one entry per
// line, as the reading rules split the bytes, however the bytes arrive in
// chunks; a failed operation keeps what the load promises; the missing list
// stores names after the entries without disturbing them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "convert/library/parts_index.h"
#include "fuzz_check.h"
#include "support/faulty_file_system.h"
#include "support/memory_file_system.h"

namespace {

using quarvel::PartsIndex;

// The lines of a text file, split here on their own: byte 26 ends the file
// and a last line needs no line end; LF ends a line and every other CR goes,
// unless the first line end is a CR alone: then CR, LF and CR LF each end one.
std::vector<std::string> TextLines(std::string bytes) {
  bytes.resize(std::min(bytes.size(), bytes.find('\x1a')));
  const std::size_t first = bytes.find_first_of("\r\n");
  const bool any_cr = first != std::string::npos && bytes[first] == '\r' &&
                      (first + 1 == bytes.size() || (bytes[first + 1] != '\n' && bytes[first + 1] != '\r'));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char ch = bytes[i];
    if (ch == '\n' || (any_cr && ch == '\r')) {
      lines.push_back(line);
      line.clear();
      if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (ch != '\r') {
      line.push_back(ch);
    }
  }
  if (!bytes.empty() && bytes.back() != '\n' && !(any_cr && bytes.back() == '\r')) lines.push_back(line);
  return lines;
}

std::string Entry(std::string line) {
  for (char& ch : line) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  const std::size_t dat = line.find(".DAT");
  std::string entry = (dat == std::string::npos ? std::string() : line.substr(0, dat)) + ".DAT";
  return entry.substr(0, PartsIndex::kNameLimit);
}

// True when slots 0 to n - 1 hold the first n entries.
bool HoldsEntries(const PartsIndex& index, const std::vector<std::string>& entries, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (index.Slot(i) != entries[i]) return false;
  }
  return true;
}

constexpr const char* kEarlierList = "3001.dat Brick\n3003.DAT\n\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One index for every input, as the program keeps one: each load must
  // replace what the one before left.
  static PartsIndex index;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> entries;
  for (const std::string& line : TextLines(bytes)) entries.push_back(Entry(line));
  const std::vector<std::string> earlier = {"3001.DAT", "3003.DAT", ".DAT"};

  quarvel::testing::MemoryFileSystem files;
  files.WriteFile("parts.lst", bytes);
  files.WriteFile("earlier.lst", kEarlierList);
  // Chunk ends anywhere, also between the CR and LF of a line end; a few
  // bytes at a time only for some inputs, as that costs the most.
  constexpr std::size_t kChunks[] = {1, 2, 3, 5, 7, 64, 4096, 1 << 16};
  for (const std::size_t chunk : {std::size_t{1} << 16, kChunks[size % 8]}) {
    files.SetReadChunk(chunk);
    index.LoadPartsIndex("parts.lst", files);
    FUZZ_REQUIRE(index.PartsCount() == static_cast<std::int64_t>(entries.size()));
    FUZZ_REQUIRE(HoldsEntries(index, entries, entries.size()));
  }
  for (const std::string& entry : entries) FUZZ_REQUIRE(index.IsPartInIndex(entry));
  const std::string whole = entries.empty() ? std::string("3001.DAT") : entries[0] + "X";
  FUZZ_REQUIRE(index.IsPartInIndex(whole) == (std::find(entries.begin(), entries.end(), whole) != entries.end()));

  // Missing names go after the entries, cut to 20 characters.
  index.StoreMissingPart(1, bytes);
  FUZZ_REQUIRE(index.MissingPartAt(1) == bytes.substr(0, PartsIndex::kNameLimit));
  FUZZ_REQUIRE(HoldsEntries(index, entries, entries.size()));

  // The load's operations are the open, an end test and a read per line,
  // the last end test and the close. A failure at one of them: the open
  // changes nothing; the end test before line k leaves k - 1 entries;
  // reading line k counts it; the close comes after every entry is in.
  const std::int64_t operations = 3 + 2 * static_cast<std::int64_t>(entries.size());
  std::uint64_t hash = size;
  for (const char ch : bytes) hash = hash * 31 + static_cast<unsigned char>(ch);
  const std::int64_t fail_at = 1 + static_cast<std::int64_t>(hash % static_cast<std::uint64_t>(operations));
  index.LoadPartsIndex("earlier.lst", files);
  quarvel::testing::FaultyFileSystem faulty(fail_at, quarvel::io_code::kDiskFull, files);
  try {
    index.LoadPartsIndex("parts.lst", faulty);
  } catch (const quarvel::InOutError& e) {
    FUZZ_REQUIRE(e.Code() == quarvel::io_code::kDiskFull && e.File() == "parts.lst");
  }
  FUZZ_REQUIRE(faulty.Failed() && faulty.Operations() == fail_at);
  if (fail_at == 1) {
    FUZZ_REQUIRE(index.PartsCount() == 3 && HoldsEntries(index, earlier, 3));
  } else if (fail_at == operations) {
    FUZZ_REQUIRE(index.PartsCount() == static_cast<std::int64_t>(entries.size()));
    FUZZ_REQUIRE(HoldsEntries(index, entries, entries.size()));
  } else {
    const std::int64_t line = fail_at / 2;  // its end test is even, its read odd
    FUZZ_REQUIRE(index.PartsCount() == (fail_at % 2 == 0 ? line - 1 : line));
    FUZZ_REQUIRE(HoldsEntries(index, entries, static_cast<std::size_t>(line - 1)));
  }
  return 0;
}
