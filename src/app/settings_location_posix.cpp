// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows a program is often installed where its user may not write, so
// the settings file lives in the user's configuration folder unless one sits
// beside the executable.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "convert/files/errors.h"
#include "convert/files/system_files.h"
#include "convert/files/text_file.h"
#include "home_folder.h"
#include "settings_file.h"

namespace quarvel {
namespace {

// $XDG_CONFIG_HOME, which counts only when absolute, else ~/.config.
std::string ConfigFolder() {
  if (const char* env = std::getenv("XDG_CONFIG_HOME"); env != nullptr && env[0] == '/') return env;
  return HomeFolder() + "/.config";
}

}  // namespace

std::string SettingsFilePathFor(const std::string& executable_folder) {
  const std::string beside = executable_folder + kSettingsFileName;
  if (RealFileSystem().FileExists(beside)) return beside;
  return ConfigFolder() + "/quarvel/" + kSettingsFileName;
}

void CreateSettingsFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return;
  std::filesystem::create_directories(folder, ec);
  // A file standing where a folder should be makes the name invalid.
  if (ec)
    throw InOutError(system_files::InOutCode(ec.value() == EEXIST ? ENOTDIR : ec.value(), path), path, ec.value());
}

}  // namespace quarvel
