// SPDX-License-Identifier: GPL-3.0-or-later
// The eight settings and the file "Quarvel.ini" that keeps them: eight
// "KEY=value" lines read back by line position.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/settings_lock.h"
#include "convert/files/text_file.h"

namespace quarvel {

struct Settings {
  std::string mlcad_path;
  std::string parts_list_path;
  std::string favorites_path;
  std::string notepad_path;
  std::string ldd_path;
  std::string ldview_path;
  std::string sr3d_builder_path;
  std::string author;

  bool operator==(const Settings&) const = default;
};

// The two default sets fit the platform (one source file per platform): on
// Windows the program's classic paths; elsewhere the LDraw library and the
// programs this machine has, looked up again at each call.
// Taken at start-up when there is no settings file.
Settings StartupDefaults();
// Taken by the Reset command when there is no settings file.
Settings ResetDefaults();
// The start-up defaults of what a conversion reads (the parts list, the
// favourites file, the author), without looking for the programs that only
// the windows start.
Settings ConversionDefaults();
// The LDRAWDIR variable as the defaults read it; empty when it is unset.
std::string LdrawDirVariable();

inline constexpr const char* kSettingsFileName = "Quarvel.ini";

// Where the settings file is for a program in executable_folder (given with
// its trailing separator): beside the executable when a file is there
// (portable use), on Windows also when the program may write there;
// otherwise in the user's configuration folder (%APPDATA%\Quarvel on
// Windows).
std::string SettingsFilePathFor(const std::string& executable_folder);

// SettingsFilePathFor the running executable.
std::string SettingsFilePath();

// What a conversion must never write over besides its pages: the parts
// list, the settings file and the desktop program's state file beside it,
// each as this machine names it.
std::vector<std::string> InputsBesidePages(const std::string& parts_list_path, const std::string& settings_path);

// Makes the folder that is to hold the settings file at path, when missing.
// Raises InOutError when it cannot be made.
void CreateSettingsFolder(const std::string& path);

// Fills settings from the file at path, line by line: line N loses the
// length of its key and the rest becomes field N, whatever the key says.
// Missing lines give empty fields. No file there: settings := defaults.
// Raises InOutError when the file cannot be opened or read, and Error for a
// folder or device in its place (NotRegularFile) or a line longer than
// 64 KB (FieldTooLong); the fields assigned before the failure keep their
// new values.
void LoadSettings(Settings& settings, const Settings& defaults, const std::string& path,
                  FileSystem& files = RealFileSystem());

// The settings with every path in this machine's form (NativePath); the
// author stays as written. For the files the settings name, not for showing.
Settings WithNativePaths(Settings settings);

// Writes the eight lines to the file at path, replacing it whole: a failure
// leaves the earlier file as it was. Makes its folder first when missing.
void SaveSettings(const Settings& settings, const std::string& path, FileSystem& files = RealFileSystem());

// Saves what one window changed while another may have saved since it read
// the file: under the settings lock (settings_lock.h, waiting up to
// lock_wait), the file is read as it is now, each setting that differs
// between opened (as the window read it) and shown (as it shows it now)
// takes the shown value, and the result is written as SaveSettings writes.
// With no file there, shown is written whole. Returns what was written.
Settings SaveSettingsChanges(const Settings& opened, const Settings& shown, const std::string& path,
                             FileSystem& files = RealFileSystem(),
                             std::chrono::milliseconds lock_wait = kSettingsLockWait);

}  // namespace quarvel
