// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the settings file.
#include "settings_file.h"

#include "convert/files/native_path.h"
#include "executable_path.h"
#include "settings_table.h"
#include "state_file.h"

namespace quarvel {
namespace {

// Room for the longest path Windows takes, in UTF-8, and for any author: no
// value of megabytes reaches a model or the memory.
constexpr std::size_t kLongestSetting = std::size_t{64} << 10;

}  // namespace

std::string SettingsFilePath() { return SettingsFilePathFor(ExecutableFolder()); }

std::vector<std::string> InputsBesidePages(const std::string& parts_list_path, const std::string& settings_path) {
  return {parts_list_path, settings_path, StateFilePathBeside(settings_path)};
}

Settings WithNativePaths(Settings settings) {
  for (const SettingRow& row : kSettingRows) {
    if (row.field != &Settings::author) settings.*row.field = NativePath(settings.*row.field);
  }
  return settings;
}

void LoadSettings(Settings& settings, const Settings& defaults, const std::string& path, FileSystem& files) {
  auto file = OpenIfThere(files, path);
  if (!file) {
    settings = defaults;
    return;
  }
  file->LimitLineLength(kLongestSetting);
  std::string line;
  for (const SettingRow& row : kSettingRows) {
    file->ReadLine(&line);
    const std::size_t drop = std::char_traits<char>::length(row.key);
    settings.*row.field = line.size() > drop ? line.substr(drop) : std::string();
  }
  file->Close();
}

void SaveSettings(const Settings& settings, const std::string& path, FileSystem& files) {
  CreateSettingsFolder(path);
  auto file = files.Create(path);
  // The user's own data, unlike outputs that the page can make again: on
  // the disk before it replaces the earlier file.
  file->SyncBeforePlacing();
  for (const SettingRow& row : kSettingRows) file->WriteLine(row.key + settings.*row.field);
  file->Close();
  file->Commit();
}

Settings SaveSettingsChanges(const Settings& opened, const Settings& shown, const std::string& path, FileSystem& files,
                             std::chrono::milliseconds lock_wait) {
  // The lock file goes beside the settings file, whose folder may be new.
  CreateSettingsFolder(path);
  const SettingsFileLock lock(path, lock_wait);
  Settings merged = opened;
  LoadSettings(merged, opened, path, files);
  for (const SettingRow& row : kSettingRows) {
    if (shown.*row.field != opened.*row.field) merged.*row.field = shown.*row.field;
  }
  SaveSettings(merged, path, files);
  return merged;
}

}  // namespace quarvel
