// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the settings file. What is read must come back
// unchanged after a save and a new read, whatever chunks the bytes arrive in;
// the saved file is eight CR LF lines; a save that fails at any operation
// leaves the file as it was and no temporary behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/settings_file.h"
#include "convert/files/errors.h"
#include "fuzz_check.h"
#include "support/faulty_file_system.h"
#include "support/memory_file_system.h"

namespace {

// A file in the current folder, so that saving makes no folder on disk.
constexpr const char* kPath = "Quarvel.ini";
constexpr int kSaveOperations = 11;  // create, eight lines, close, commit

bool EightCrLfLines(const std::string& bytes) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    if (bytes[i] == '\n') ++lines;
  }
  return lines == 8 && bytes.ends_with("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quarvel::Settings kDefaults = quarvel::StartupDefaults();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  quarvel::testing::MemoryFileSystem files;
  files.WriteFile(kPath, bytes);

  quarvel::Settings first;
  quarvel::LoadSettings(first, kDefaults, kPath, files);
  files.SetReadChunk(1 + size % 5);
  quarvel::Settings chunked;
  quarvel::LoadSettings(chunked, kDefaults, kPath, files);
  FUZZ_REQUIRE(chunked == first);

  const int fail_at = 1 + static_cast<int>(size % kSaveOperations);
  quarvel::testing::FaultyFileSystem faulty(fail_at, quarvel::io_code::kAccessDenied, files);
  try {
    quarvel::SaveSettings(first, kPath, faulty);
    FUZZ_REQUIRE(false);
  } catch (const quarvel::InOutError& e) {
    FUZZ_REQUIRE(e.Code() == quarvel::io_code::kAccessDenied);
  }
  FUZZ_REQUIRE(files.Contents().size() == 1 && *files.Find(kPath) == bytes);

  quarvel::SaveSettings(first, kPath, files);
  FUZZ_REQUIRE(files.Contents().size() == 1 && EightCrLfLines(*files.Find(kPath)));
  quarvel::Settings second;
  quarvel::LoadSettings(second, kDefaults, kPath, files);
  FUZZ_REQUIRE(first == second);
  return 0;
}
