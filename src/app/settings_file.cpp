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

const TSettings StartupDefaults{
    "c:\\ldraw\\apps\\mlcad\\mlcad.exe",
    "c:\\Ldraw\\parts.lst",
    "c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt",
    "c:\\windows\\notepad.exe",
    "C:\\Programmi\\LEGO Company\\LEGO Digital Designer\\LDD.exe",
    "c:\\Programmi\\LDView\\Ldview.exe",
    "c:\\Programmi\\Sr 3D Builder\\SR3DBuilder.exe",
    "Unknow",
};

const TSettings ResetDefaults{
    "c:\\mlcad320\\mlcad.exe",
    "c:\\Ldraw\\parts.lst",
    "c:\\mlcad320\\MLC_Favorites.txt",
    "c:\\windows\\notepad.exe",
    "C:\\Programmi\\LEGO Company\\LEGO Digital Designer\\LDD.exe",
    "c:\\Programmi\\LDView\\Ldview.exe",
    "c:\\Programmi\\Sr 3D Builder\\SR3DBuilder.exe",
    "Unknow",
};

std::string SettingsFilePath() { return ExecutableFolder() + kSettingsFileName; }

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
  auto file = files.Create(path);
  for (const Line& entry : kLines) file->WriteLine(entry.key + settings.*entry.field);
  file->Close();
}

}  // namespace quarvel
