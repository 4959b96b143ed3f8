// The default settings on Windows: the program's classic install paths.
#include "settings_file.h"

namespace quarvel {

TSettings StartupDefaults() {
  return {
      .MlcadPath = "c:\\ldraw\\apps\\mlcad\\mlcad.exe",
      .PartsListPath = "c:\\Ldraw\\parts.lst",
      .FavoritesPath = "c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt",
      .NotepadPath = "c:\\windows\\notepad.exe",
      .LddPath = "C:\\Programmi\\LEGO Company\\LEGO Digital Designer\\LDD.exe",
      .LdviewPath = "c:\\Programmi\\LDView\\Ldview.exe",
      .Sr3dBuilderPath = "c:\\Programmi\\Sr 3D Builder\\SR3DBuilder.exe",
      .Author = "Unknow",
  };
}

// Reset points MLCad and its favourites at the older install folder.
TSettings ResetDefaults() {
  TSettings defaults = StartupDefaults();
  defaults.MlcadPath = "c:\\mlcad320\\mlcad.exe";
  defaults.FavoritesPath = "c:\\mlcad320\\MLC_Favorites.txt";
  return defaults;
}

}  // namespace quarvel
