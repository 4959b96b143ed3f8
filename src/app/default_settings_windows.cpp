// The default settings on Windows: the program's classic install paths.
#include "settings_file.h"

namespace quarvel {

TSettings StartupDefaults() {
  return {
      "c:\\ldraw\\apps\\mlcad\\mlcad.exe",
      "c:\\Ldraw\\parts.lst",
      "c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt",
      "c:\\windows\\notepad.exe",
      "C:\\Programmi\\LEGO Company\\LEGO Digital Designer\\LDD.exe",
      "c:\\Programmi\\LDView\\Ldview.exe",
      "c:\\Programmi\\Sr 3D Builder\\SR3DBuilder.exe",
      "Unknow",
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
