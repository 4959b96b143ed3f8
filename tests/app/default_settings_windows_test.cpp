// Default settings on Windows: the program's classic install paths.
#include <gtest/gtest.h>

#include "app/settings_file.h"

namespace quarvel {
namespace {

TEST(DefaultSettingsTest, WindowsKeepsTheClassicPaths) {
  EXPECT_EQ(StartupDefaults().MlcadPath, "c:\\ldraw\\apps\\mlcad\\mlcad.exe");
  EXPECT_EQ(StartupDefaults().PartsListPath, "c:\\Ldraw\\parts.lst");
  EXPECT_EQ(ResetDefaults().MlcadPath, "c:\\mlcad320\\mlcad.exe");
  EXPECT_EQ(ResetDefaults().FavoritesPath, "c:\\mlcad320\\MLC_Favorites.txt");
  EXPECT_EQ(ResetDefaults().Author, "Unknow");
}

}  // namespace
}  // namespace quarvel
