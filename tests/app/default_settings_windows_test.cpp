// SPDX-License-Identifier: GPL-3.0-or-later
// Default settings and the settings file's place on Windows: the program's
// classic install paths, LDRAWDIR's parts list, and Quarvel.ini beside the
// executable or in the roaming application data.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings_file.h"
#include "convert/files/errors.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::ScopedEnvironment;
using testing::TempDir;
using testing::WriteBytes;

TEST(DefaultSettingsTest, WindowsKeepsTheClassicPaths) {
  ScopedEnvironment env;
  env.Set("LDRAWDIR", nullptr);
  EXPECT_EQ(StartupDefaults().mlcad_path, "c:\\ldraw\\apps\\mlcad\\mlcad.exe");
  EXPECT_EQ(StartupDefaults().parts_list_path, "c:\\Ldraw\\parts.lst");
  EXPECT_EQ(ResetDefaults().mlcad_path, "c:\\mlcad320\\mlcad.exe");
  EXPECT_EQ(ResetDefaults().favorites_path, "c:\\mlcad320\\MLC_Favorites.txt");
  EXPECT_EQ(ResetDefaults().author, "Unknow");
  EXPECT_EQ(ConversionDefaults(), StartupDefaults());
}

// LDRAWDIR counts only when it names a folder; a relative one is taken from
// the working folder, and the favourites stay with MLCad.
TEST(DefaultSettingsTest, LdrawDirNamesThePartsList) {
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "LDraw lib");
  WriteBytes(dir / "file", "");
  ScopedEnvironment env;
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const std::string folder = testing::Utf8(std::filesystem::canonical(dir.Path() / "LDraw lib"));
  const struct {
    std::string ldrawdir;
    std::string parts;
  } cases[] = {
      {folder, folder + "\\parts.lst"},       {folder + "\\", folder + "\\parts.lst"},
      {"LDraw lib", folder + "\\parts.lst"},  {dir / "missing", "c:\\Ldraw\\parts.lst"},
      {dir / "file", "c:\\Ldraw\\parts.lst"}, {"", "c:\\Ldraw\\parts.lst"},
  };
  for (const auto& c : cases) {
    env.Set("LDRAWDIR", c.ldrawdir.c_str());
    EXPECT_EQ(StartupDefaults().parts_list_path, c.parts) << c.ldrawdir;
    EXPECT_EQ(ResetDefaults().parts_list_path, c.parts);
    EXPECT_EQ(StartupDefaults().favorites_path, "c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt");
  }
  std::filesystem::current_path(cwd);
}

class SettingsLocationTest : public ::testing::Test {
 protected:
  SettingsLocationTest() {
    std::filesystem::create_directories(dir_.Path() / "bin");
    env_.Set("APPDATA", (dir_ / "roaming").c_str());
  }
  TempDir dir_;
  ScopedEnvironment env_;
  std::string roaming_ini_ = dir_ / "roaming\\Quarvel\\Quarvel.ini";
};

// The portable way: an unpacked zip keeps its settings beside the program.
TEST_F(SettingsLocationTest, BesideTheExecutableWhereItMayWrite) {
  const std::string bin = dir_ / "bin\\";
  EXPECT_EQ(SettingsFilePathFor(bin), bin + "Quarvel.ini");
  // Asking leaves nothing behind.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path() / "bin"));
  WriteBytes(bin + "Quarvel.ini", "MLCAD=x\r\n");
  EXPECT_EQ(SettingsFilePathFor(bin), bin + "Quarvel.ini");
}

// Installed where the user may not write (here the root of the drive that
// holds the machine's files under Wine): the settings go to %APPDATA%,
// whose folder saving makes, and a next start reads them from there.
TEST_F(SettingsLocationTest, InTheRoamingDataWhereTheProgramMayNotWrite) {
  const std::string root = "Z:\\";
  HANDLE probe =
      CreateFileW(L"Z:\\quarvel-probe.tmp", GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    GTEST_SKIP() << "no folder here refuses new files";
  }
  if (GetFileAttributesW(L"Z:\\Quarvel.ini") != INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "a Quarvel.ini is there";
  EXPECT_EQ(SettingsFilePathFor(root), roaming_ini_);
  env_.Set("APPDATA", (dir_ / "roaming\\").c_str());
  EXPECT_EQ(SettingsFilePathFor(root), roaming_ini_);

  const Settings saved{"c:\\mlcad\\mlcad.exe", "d:\\LDraw\\parts.lst", "", "", "", "", "", "Me"};
  SaveSettings(saved, SettingsFilePathFor(root));
  Settings back;
  LoadSettings(back, Settings{}, SettingsFilePathFor(root));
  EXPECT_EQ(back, saved);

  // A file where the folder should be fails the save with the system's text.
  std::filesystem::remove_all(dir_.Path() / "roaming");
  WriteBytes(dir_ / "roaming", "");
  try {
    SaveSettings(saved, SettingsFilePathFor(root));
    FAIL() << "saved";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
}

}  // namespace
}  // namespace quarvel
