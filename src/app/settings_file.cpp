// Reading and writing the settings file.
#include "settings_file.h"

#include "executable_path.h"

namespace quarvel {
namespace {

struct Line {
  const char* key;
  std::string TSettings::*field;
};

// The file's lines in order. The reader drops as many characters as the key
// is long and never compares the key itself.
constexpr Line kLines[] = {
    {"MLCAD=", &TSettings::MlcadPath},   {"PARTS=", &TSettings::PartsListPath},
    {"FAVORITES=", &TSettings::FavoritesPath}, {"NOTEPAD=", &TSettings::NotepadPath},
    {"LDD=", &TSettings::LddPath},       {"LDVIEW=", &TSettings::LdviewPath},
    {"SR3DBUILDER=", &TSettings::Sr3dBuilderPath}, {"AUTHOR=", &TSettings::Author},
};

}  // namespace

std::string SettingsFilePath() { return SettingsFilePathFor(ExecutableFolder()); }

void LoadSettings(TSettings& settings, const TSettings& defaults, const std::string& path, FileSystem& files) {
  if (!files.FileExists(path)) {
    settings = defaults;
    return;
  }
  auto file = files.OpenForReading(path);
  std::string line;
  for (const Line& entry : kLines) {
    file->ReadLine(&line);
    const std::size_t drop = std::char_traits<char>::length(entry.key);
    settings.*entry.field = line.size() > drop ? line.substr(drop) : std::string();
  }
  file->Close();
}

void SaveSettings(const TSettings& settings, const std::string& path, FileSystem& files) {
  CreateSettingsFolder(path);
  auto file = files.Create(path);
  for (const Line& entry : kLines) file->WriteLine(entry.key + settings.*entry.field);
  file->Close();
  file->Commit();
}

}  // namespace quarvel
