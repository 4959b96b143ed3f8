// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: defaults, reading by line position, round trips.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "app/settings_table.h"
#include "convert/files/errors.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Drives loading and saving against a real Quarvel.ini path in a temporary folder and compares
// whole Settings values or the file's exact bytes. Lines belong to fields by position, so expected
// values follow from where a text stands, not from its key. The failure tests hand over a
// FaultyFileSystem that makes the n-th file operation fail, so the number picks the open, a read
// or write, the close or the commit. Another test plays two windows that start from one load and
// save in turn through SaveSettingsChanges.
class SettingsFileTest : public ::testing::Test {
 protected:
  // Starts from StartupDefaults and offers ResetDefaults as the fallback, so a default that
  // wrongly survives shows up in the comparison. It writes the file first, which is why the
  // missing-file case has to call LoadSettings itself.
  Settings Load(const std::string& bytes) {
    WriteBytes(path_, bytes);
    Settings settings = StartupDefaults();
    LoadSettings(settings, ResetDefaults(), path_);
    return settings;
  }
  TempDir dir_;
  std::string path_ = dir_ / "Quarvel.ini";
};

// Nothing has created path_ here, so all eight fields must come from the second argument.
TEST_F(SettingsFileTest, NoFileTakesTheGivenDefaults) {
  const Settings given{"m", "p", "f", "n", "l", "v", "s", "a"};
  Settings settings;
  LoadSettings(settings, given, path_);
  EXPECT_EQ(settings, given);
}

TEST_F(SettingsFileTest, ReadsByLinePositionOnly) {
  // An empty file is not a missing one: its absent lines give empty values, and the defaults
  // passed by Load are not used.
  EXPECT_EQ(Load(""), Settings{});
  // A lone LF ends a line as CRLF does, and the five lines that are not there leave their fields
  // empty.
  EXPECT_EQ(Load("MLCAD=a\r\nPARTS=b\nFAVORITES=c\r\n"), (Settings{"a", "b", "c", "", "", "", "", ""}));
  // Swapped keys of the same length swap the values; a blank around "="
  // keeps the rest; a line shorter than its key gives an empty value.
  EXPECT_EQ(Load("PARTS=p\r\nMLCAD=m\r\nFAVORITES = f\r\nNOTE\r\nLDD=  d  \r\nLDVIEW=v\r\nSR3DBUILDER=s\r\n"
                 "AUTHOR=Me\r\nextra=1\r\nextra=2\r\n"),
            (Settings{"p", "m", "= f", "", "  d  ", "v", "s", "Me"}));
}

// Paths saved on Windows name the same files here; the author is a name.
TEST(SettingsPathsTest, WindowsSeparatorsBecomeThisMachines) {
  // The trailing backslashes check that a separator at the end of a path is converted too, and the
  // one in the author that this field is left alone.
  const Settings windows{"c:\\a.exe", "p\\parts.lst", "f\\x.txt", "n\\", "l\\", "v\\", "s\\", "A\\B"};
  const Settings native = WithNativePaths(windows);
  if (std::filesystem::path::preferred_separator == '\\') {
    EXPECT_EQ(native, windows);
  } else {
    EXPECT_EQ(native, (Settings{"c:/a.exe", "p/parts.lst", "f/x.txt", "n/", "l/", "v/", "s/", "A\\B"}));
  }
}

TEST_F(SettingsFileTest, SaveWritesEightLinesAndReadsBackTheSame) {
  // The blank after "mlcad" must survive the round trip, and the two empty values must still get
  // their lines, since a skipped line would shift later values to the wrong field.
  const Settings settings{"/opt/mlcad ", "/l/parts.lst", "fav", "", "ldd", "ldview", "sr3d", ""};
  SaveSettings(settings, path_);
  EXPECT_EQ(ReadBytes(path_), CrLfLines({"MLCAD=/opt/mlcad ", "PARTS=/l/parts.lst", "FAVORITES=fav",
                                         "NOTEPAD=", "LDD=ldd", "LDVIEW=ldview", "SR3DBUILDER=sr3d", "AUTHOR="}));
  Settings back;
  LoadSettings(back, Settings{}, path_);
  EXPECT_EQ(back, settings);
}

TEST_F(SettingsFileTest, FailuresKeepWhatWasAssigned) {
  SaveSettings(Settings{"1", "2", "3", "4", "5", "6", "7", "8"}, path_);
  const Settings before{"a", "b", "c", "d", "e", "f", "g", "h"};
  Settings settings = before;
  // Operation 1 is the open, so the load fails before it assigns a field.
  testing::FaultyFileSystem open_fails(1, io_code::kAccessDenied);
  EXPECT_THROW(LoadSettings(settings, Settings{}, path_, open_fails), InOutError);
  EXPECT_EQ(settings, before);

  // The open is operation 1 and the reads follow, so operation 4 is the third read. Two fields are
  // assigned by then: the parts list becomes "2" while the favourites keep "c".
  testing::FaultyFileSystem third_read_fails(4, 100);
  EXPECT_THROW(LoadSettings(settings, Settings{}, path_, third_read_fails), InOutError);
  EXPECT_EQ(settings.parts_list_path, "2");
  EXPECT_EQ(settings.favorites_path, "c");

  // The same count puts the failure at the third write, after two lines were accepted, yet the
  // stored file must keep its bytes.
  const std::string stored = ReadBytes(path_);
  testing::FaultyFileSystem third_write_fails(4, io_code::kDiskFull);
  EXPECT_THROW(SaveSettings(Settings{"a", "b", "c", "d", "e", "f", "g", "h"}, path_, third_write_fails), InOutError);
  EXPECT_EQ(ReadBytes(path_), stored);
}

// Each operation of a load and a save made to fail in turn: a load keeps
// the fields read before the failure, a save leaves the earlier file whole.
TEST_F(SettingsFileTest, EveryFailurePointOfLoadAndSave) {
  const Settings stored{"1", "2", "3", "4", "5", "6", "7", "8"};
  const Settings before{"a", "b", "c", "d", "e", "f", "g", "h"};
  // Operations: open, eight reads (or writes), close; a save then commits.
  for (int n = 1; n <= 11; ++n) {
    // Puts the full file back in each round, because the save half of the round before left "old"
    // in it.
    SaveSettings(stored, path_);
    Settings settings = before;
    testing::FaultyFileSystem load_fails(n, 100);
    if (n <= 10) {
      EXPECT_THROW(LoadSettings(settings, Settings{}, path_, load_fails), InOutError);
    }
    // The open takes one operation, so a failure at n leaves n - 2 fields read: none for n = 2,
    // seven for n = 9. At n = 1 the result is -1 and the loop below does not run. When the close
    // fails, at n = 10, all eight are already assigned. Operation 11 exists only for a save, so
    // that round loads nothing and expects the fields unchanged.
    const int assigned = n == 10 ? 8 : n - 2;
    Settings expected = before;
    for (int i = 0; i < assigned && n <= 10; ++i) expected.*kSettingRows[i].field = stored.*kSettingRows[i].field;
    EXPECT_EQ(settings, expected) << "load failing at " << n;

    WriteBytes(path_, "old");
    testing::FaultyFileSystem save_fails(n, io_code::kDiskFull);
    try {
      SaveSettings(stored, path_, save_fails);
      ADD_FAILURE() << "no error at " << n;
    } catch (const InOutError& e) {
      // The error names the settings file whichever step failed, the commit included.
      EXPECT_EQ(e.File(), path_);
    }
    EXPECT_EQ(ReadBytes(path_), "old") << "save failing at " << n;
    // The settings file must be the only entry in the folder, so a failed save may leave no
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path_).parent_path()), {}), 1);
  }
}

// Two windows read the file, then each saves what it changed, the second
// from what it read before the first saved.
TEST_F(SettingsFileTest, EachSaveWritesWhatItsWindowChangedOverTheFileAsItIsNow) {
  using Changes = std::vector<std::pair<std::string Settings::*, std::string>>;
  const std::string usual =
      CrLfLines({"MLCAD=m", "PARTS=p", "FAVORITES=f", "NOTEPAD=n", "LDD=l", "LDVIEW=v", "SR3DBUILDER=s", "AUTHOR=a"});
  const Settings defaults{"dm", "dp", "df", "dn", "dl", "dv", "ds", "da"};
  struct Case {
    const char* what;
    std::string file;  // none when empty
    Changes first, second;
    Settings expected;
  };
  // In the first case the second window still shows "p" for the parts list, equal to what it
  // opened with, so its save must not put "p" back over "P1". In the case without a file, the
  // first save writes its window's defaults with "L1", and the second then adds only "V2".
  const Case cases[] = {
      {"different settings",
       usual,
       {{&Settings::parts_list_path, "P1"}},
       {{&Settings::author, "A2"}},
       {"m", "P1", "f", "n", "l", "v", "s", "A2"}},
      {"the same setting: the last save wins",
       usual,
       {{&Settings::author, "A1"}},
       {{&Settings::author, "A2"}},
       {"m", "p", "f", "n", "l", "v", "s", "A2"}},
      {"a save that changes nothing",
       usual,
       {{&Settings::notepad_path, ""}},
       {},
       {"m", "p", "f", "", "l", "v", "s", "a"}},
      {"no file: the first save writes what its window shows",
       "",
       {{&Settings::ldd_path, "L1"}},
       {{&Settings::ldview_path, "V2"}},
       {"dm", "dp", "df", "dn", "L1", "V2", "ds", "da"}},
      // Swapped keys swap the values, and the lines past the eighth go.
      {"another order and more lines",
       "PARTS=p\r\nMLCAD=m\nFAVORITES=f\r\n\r\nLDD=l\r\nLDVIEW=v\r\nSR3DBUILDER=s\r\n"
       "AUTHOR=a\r\nextra=1\r\n",
       {{&Settings::ldd_path, "L1"}},
       {},
       {"p", "m", "f", "", "L1", "v", "s", "a"}},
  };
  for (const Case& c : cases) {
    // Removes what the previous case saved. An empty text then means no file at all, which loads
    // the defaults, whereas writing an empty file would load empty values.
    std::filesystem::remove(path_);
    if (!c.file.empty()) WriteBytes(path_, c.file);
    Settings opened;
    LoadSettings(opened, defaults, path_);
    // Both windows start from the same opened values, so the second does not know what the first
    // saved.
    for (const Changes* changes : {&c.first, &c.second}) {
      Settings shown = opened;
      for (const auto& [field, value] : *changes) shown.*field = value;
      SaveSettingsChanges(opened, shown, path_);
    }
    std::string lines;
    // The row's key already holds its equals sign. Comparing the whole file also proves that extra
    // lines are gone and that lone LFs became CRLF.
    for (const SettingRow& row : kSettingRows) lines += row.key + c.expected.*row.field + "\r\n";
    EXPECT_EQ(ReadBytes(path_), lines) << c.what;
  }
}

TEST(SettingsFilePathTest, NamesQuarvelIni) {
  const std::string path = SettingsFilePath();
  // The folder depends on where the program runs, so only the name and the separator before it are
  // checked; a bare file name would fail.
  EXPECT_TRUE(path.ends_with("/Quarvel.ini") || path.ends_with("\\Quarvel.ini")) << path;
}

}  // namespace
}  // namespace quarvel
