// The eight settings and the file "Quarvel.ini" beside the executable that
// keeps them: eight "KEY=value" lines read back by line position.
#pragma once

#include <string>

#include "convert/text_file.h"

namespace quarvel {

struct TSettings {
  std::string MlcadPath;
  std::string PartsListPath;
  std::string FavoritesPath;
  std::string NotepadPath;
  std::string LddPath;
  std::string LdviewPath;
  std::string Sr3dBuilderPath;
  std::string Author;

  bool operator==(const TSettings&) const = default;
};

// Taken at start-up when there is no settings file.
extern const TSettings StartupDefaults;
// Taken by the Reset command when there is no settings file.
extern const TSettings ResetDefaults;

inline constexpr const char* kSettingsFileName = "Quarvel.ini";

// The executable's folder followed by "Quarvel.ini".
std::string SettingsFilePath();

// Fills settings from the file at path, line by line: line N loses the
// length of its key and the rest becomes field N, whatever the key says.
// Missing lines give empty fields. No file there: settings := defaults.
// Raises InOutError when the file cannot be opened or read; the fields
// assigned before the failure keep their new values.
void LoadSettings(TSettings& settings, const TSettings& defaults, const std::string& path,
                  FileSystem& files = RealFileSystem());

// Writes the eight lines to the file at path, replacing it.
void SaveSettings(const TSettings& settings, const std::string& path, FileSystem& files = RealFileSystem());

}  // namespace quarvel
