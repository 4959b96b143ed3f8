// Fuzz target: any bytes as the settings file; what is read must survive a
// save and a new read unchanged when no value holds a line break.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("quarvel-fuzz-ini-" + std::to_string(::getpid()))).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  quarvel::TSettings first;
  quarvel::LoadSettings(first, quarvel::StartupDefaults(), path);
  quarvel::SaveSettings(first, path);
  quarvel::TSettings second;
  quarvel::LoadSettings(second, quarvel::StartupDefaults(), path);
  if (!(first == second)) __builtin_trap();
  return 0;
}
