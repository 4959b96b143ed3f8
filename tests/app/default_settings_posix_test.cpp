// SPDX-License-Identifier: GPL-3.0-or-later
// Default settings and the settings file's place off Windows, each case run
// in its own home folder with its own PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "app/settings_file.h"
#include "convert/files/errors.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironment;
using testing::TempDir;
using testing::WriteBytes;

// Checks which library, programs and settings path are found on a machine the tests build
// themselves from scratch folders, stub programs and environment variables set through
// ScopedEnvironment. The table test compares three kinds of defaults with the rows of kCases, and
// the next test covers relative PATH entries. The SettingsLocationTest fixture then checks where
// Quarvel.ini belongs and that saving and loading agree on it. The environment has to be set
// before the functions are called, as their results follow from it.
void MakeProgram(const std::string& path, bool executable = true) {
  fs::create_directories(fs::path(path).parent_path());
  WriteBytes(path, "#!/bin/sh\n");
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

// The LDraw library that the machine itself has, which comes after the
// home folder's; empty when none.
std::string SystemLdraw() {
  for (const char* folder : {"/usr/share/ldraw", "/usr/local/share/ldraw"}) {
    if (fs::is_directory(folder)) return folder;
  }
  return {};
}

struct DefaultsCase {
  const char* name;
  const char* ldrawdir;               // below the scratch folder ("" for set but empty), or null for unset
  std::vector<const char*> folders;   // made below the scratch folder
  std::vector<const char*> programs;  // made below the scratch folder; "-" before a name: not executable
  const char* path;                   // PATH, "@" standing for the scratch folder
  const char* desktop;                // XDG_CURRENT_DESKTOP, or null
  // Expected, "@" standing for the scratch folder; null library: the home's
  // "ldraw" (or the machine's own library).
  const char* library;
  const char* mlcad;
  const char* ldview;
  const char* notepad;
};

// With "@/a:@/b", leocad in b beats ldcad in a, so an editor's name is tried along the whole PATH
// before the next name. Lowercase "ldraw" beats "LDraw", and an LDRAWDIR that is empty or names a
// missing folder falls back to the home folder. "ubuntu:GNOME" picks gedit although kate is there
// too, while an unknown desktop gives no text editor even with gedit on the PATH.
const DefaultsCase kCases[] = {
    {"nothing anywhere", nullptr, {}, {}, "@/bin", nullptr, nullptr, "", "", ""},
    {"home ldraw", nullptr, {"home/ldraw"}, {}, "@/bin", nullptr, "@/home/ldraw", "", "", ""},
    {"home LDraw", nullptr, {"home/LDraw"}, {}, "@/bin", nullptr, "@/home/LDraw", "", "", ""},
    {"ldraw before LDraw", nullptr, {"home/LDraw", "home/ldraw"}, {}, "@/bin", nullptr, "@/home/ldraw", "", "", ""},
    {"LDRAWDIR first", "lib/", {"home/ldraw", "lib"}, {}, "@/bin", nullptr, "@/lib", "", "", ""},
    {"LDRAWDIR missing", "none", {"home/ldraw"}, {}, "@/bin", nullptr, "@/home/ldraw", "", "", ""},
    {"LDRAWDIR empty", "", {"home/ldraw"}, {}, "@/bin", nullptr, "@/home/ldraw", "", "", ""},
    {"editors by name order",
     nullptr,
     {},
     {"a/ldcad", "b/LDCad", "b/leocad", "b/ldview"},
     "@/a:@/b",
     nullptr,
     nullptr,
     "@/b/leocad",
     "@/b/ldview",
     ""},
    {"not executable is not found",
     nullptr,
     {},
     {"-a/leocad", "b/ldcad"},
     "@/a:@/b",
     nullptr,
     nullptr,
     "@/b/ldcad",
     "",
     ""},
    {"desktop editor", nullptr, {}, {"a/gedit", "a/kate"}, "@/a", "ubuntu:GNOME", nullptr, "", "", "@/a/gedit"},
    {"unknown desktop", nullptr, {}, {"a/gedit"}, "@/a", "Unheard", nullptr, "", "", ""},
};

std::string At(const TempDir& dir, const char* text) {
  std::string out = text;
  for (std::size_t at; (at = out.find('@')) != std::string::npos;) out.replace(at, 1, dir.Path().string());
  return out;
}

TEST(DefaultSettingsTest, FollowTheLibraryAndProgramsOfThisMachine) {
  for (const DefaultsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "bin");
    for (const char* folder : c.folders) fs::create_directories(dir / folder);
    for (const char* program : c.programs) {
      const bool executable = program[0] != '-';
      // The leading "-" is a mark, not part of the name: "-a/leocad" skips one character and makes
      // a/leocad without the execute bit.
      MakeProgram(dir / (program + (executable ? 0 : 1)), executable);
    }
    ScopedEnvironment env;
    env.Set("HOME", (dir / "home").c_str());
    // An empty value must stay empty; joined to the scratch folder it would name a folder that
    // exists.
    env.Set("LDRAWDIR", c.ldrawdir == nullptr ? nullptr : c.ldrawdir[0] == '\0' ? "" : (dir / c.ldrawdir).c_str());
    env.Set("PATH", At(dir, c.path).c_str());
    env.Set("XDG_CURRENT_DESKTOP", c.desktop);

    // A null library lets the row pass with or without an LDraw library installed: the machine's
    // own is expected first, then home/ldraw even though nobody made it.
    std::string library = c.library != nullptr ? At(dir, c.library) : SystemLdraw();
    if (library.empty()) library = dir / "home/ldraw";
    const Settings defaults = StartupDefaults();
    EXPECT_EQ(defaults, (Settings{At(dir, c.mlcad), library + "/parts.lst", library + "/MLC_Favorites.txt",
                                  At(dir, c.notepad), "", At(dir, c.ldview), "", "Unknow"}));
    EXPECT_EQ(ResetDefaults(), defaults);
    // Names the same library files as the other two defaults but leaves the program paths blank.
    EXPECT_EQ(ConversionDefaults(),
              (Settings{"", library + "/parts.lst", library + "/MLC_Favorites.txt", "", "", "", "", "Unknow"}));
  }
}

TEST(DefaultSettingsTest, RelativePathEntriesGiveAbsolutePrograms) {
  TempDir dir;
  MakeProgram(dir / "tools/ldview");
  const auto cwd = fs::current_path();
  fs::current_path(dir.Path());
  ScopedEnvironment env;
  env.Set("PATH", "tools");
  const std::string ldview = StartupDefaults().ldview_path;
  // The working folder goes back before the check and before dir ends; the path found must already
  // be absolute to match.
  fs::current_path(cwd);
  EXPECT_EQ(ldview, dir / "tools/ldview");
}

// Gives each test a fresh machine: bin stands for the program's folder, XDG_CONFIG_HOME is unset,
// and HOME names a folder that is not made, so one test can see saving create it and another can
// put a file in its place.
class SettingsLocationTest : public ::testing::Test {
 protected:
  SettingsLocationTest() {
    fs::create_directories(dir_ / "bin");
    env_.Set("HOME", (dir_ / "home").c_str());
    env_.Set("XDG_CONFIG_HOME", nullptr);
  }
  // This body runs before dir_ is destroyed; without write permission on bin, files in it could
  // not be deleted.
  ~SettingsLocationTest() override { fs::permissions(dir_ / "bin", fs::perms::owner_all); }
  std::string ExeFolder() const { return dir_ / "bin/"; }

  TempDir dir_;
  ScopedEnvironment env_;
};

TEST_F(SettingsLocationTest, BesideTheExecutableWhenAFileIsThere) {
  WriteBytes(dir_ / "bin/Quarvel.ini", "MLCAD=x\r\n");
  env_.Set("XDG_CONFIG_HOME", (dir_ / "cfg").c_str());
  EXPECT_EQ(SettingsFilePathFor(ExeFolder()), dir_ / "bin/Quarvel.ini");
}

TEST_F(SettingsLocationTest, ElseInTheUserConfigurationFolder) {
  EXPECT_EQ(SettingsFilePathFor(ExeFolder()), dir_ / "home/.config/quarvel/Quarvel.ini");
  env_.Set("XDG_CONFIG_HOME", "relative/ignored");
  EXPECT_EQ(SettingsFilePathFor(ExeFolder()), dir_ / "home/.config/quarvel/Quarvel.ini");
  env_.Set("XDG_CONFIG_HOME", (dir_ / "cfg").c_str());
  EXPECT_EQ(SettingsFilePathFor(ExeFolder()), dir_ / "cfg/quarvel/Quarvel.ini");
}

// Installed where the user may not write: saving makes the configuration
// folder and the next start reads the file from there.
TEST_F(SettingsLocationTest, SaveMakesTheFolderWhenTheExecutablesFolderIsReadOnly) {
  fs::permissions(dir_ / "bin", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string path = SettingsFilePathFor(ExeFolder());
  const Settings saved{"/usr/bin/leocad", "/l/parts.lst", "/l/fav.txt", "", "", "", "", "Me"};
  SaveSettings(saved, path);
  // Asks again as the next start would: the path must not change now that the file exists.
  EXPECT_EQ(SettingsFilePathFor(ExeFolder()), path);
  Settings back;
  // Both back and the second argument are blank, so equality shows that the values came from the
  // file.
  LoadSettings(back, Settings{}, path);
  EXPECT_EQ(back, saved);
  EXPECT_FALSE(fs::exists(dir_ / "bin/Quarvel.ini"));
}

TEST_F(SettingsLocationTest, AFolderThatCannotBeMadeFailsTheSave) {
  // A plain file named home keeps home/.config/quarvel from being made, so the save has to throw.
  WriteBytes(dir_ / "home", "a file where the home folder should be");
  try {
    SaveSettings(Settings{}, SettingsFilePathFor(ExeFolder()));
    FAIL() << "saved";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
}

}  // namespace
}  // namespace quarvel
