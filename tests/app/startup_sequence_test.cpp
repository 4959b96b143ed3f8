// SPDX-License-Identifier: GPL-3.0-or-later
// Order and partial states of the start-up sequence and the Reset data half.
#include "app/startup_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "convert/files/errors.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::TempDir;
using testing::WriteBytes;

class StartupSequenceTest : public ::testing::Test {
 protected:
  StartupSequenceTest() { state.SettingsPath = dir / "Quarvel.ini"; }
  void Startup() {
    RunStartupSequence(state, [this] {
      ++control_steps;
      colors_filled_before_step = !state.Colors.ColorNames().front().empty();
    });
  }
  TempDir dir;
  TAppState state;
  int control_steps = 0;
  bool colors_filled_before_step = true;
};

TEST_F(StartupSequenceTest, FirstStartWithoutFiles) {
  state.PagePath = std::string(1, 'x');  // not = "x": GCC 12 warns falsely (-Wrestrict) at -O3
  state.DocumentPath = state.PagePath;
  Startup();
  EXPECT_EQ(state.Settings, StartupDefaults());
  EXPECT_EQ(state.PartsTable.PartsCount(), 0);
  EXPECT_TRUE(state.DocumentPath.empty() && state.PagePath.empty());
  EXPECT_EQ(control_steps, 1);
  EXPECT_FALSE(colors_filled_before_step);  // the colour table is the last step
  EXPECT_EQ(state.Colors.ColorNames().back(), "ScalaGray");
}

TEST_F(StartupSequenceTest, ResetThenStartupWithoutSettingsFile) {
  ReloadSettingsAndIndex(state);
  EXPECT_EQ(state.Settings, ResetDefaults());
  Startup();
  EXPECT_EQ(state.Settings, StartupDefaults());
}

TEST_F(StartupSequenceTest, RemovedPartsListKeepsTheOldIndexAndDialectStays) {
  WriteBytes(dir / "parts.lst", "3001.dat\n3002.dat\n");
  WriteBytes(state.SettingsPath, "MLCAD=\r\nPARTS=" + (dir / "parts.lst") + "\r\n");
  Startup();
  EXPECT_EQ(state.PartsTable.PartsCount(), 2);
  state.PageDialect = "Explorer";
  const auto colors = state.Colors.ColorCodes();
  std::filesystem::remove(dir / "parts.lst");
  ReloadSettingsAndIndex(state);
  Startup();
  EXPECT_EQ(state.PartsTable.PartsCount(), 2);
  EXPECT_TRUE(state.PartsTable.IsPartInIndex("3002.DAT"));
  EXPECT_EQ(state.Settings.PartsListPath, dir / "parts.lst");
  EXPECT_EQ(state.PageDialect, "Explorer");
  EXPECT_EQ(state.Colors.ColorCodes(), colors);
}

TEST_F(StartupSequenceTest, UnreadableSettingsFileStopsTheSequence) {
  WriteBytes(state.SettingsPath, "MLCAD=x\r\n");
  testing::FaultyFileSystem open_fails(1, io_code::kAccessDenied);
  state.Files = &open_fails;
  state.DocumentPath = "kept";
  EXPECT_THROW(Startup(), InOutError);
  EXPECT_EQ(state.Settings, TSettings{});
  EXPECT_EQ(state.DocumentPath, "kept");
  EXPECT_EQ(control_steps, 0);
  EXPECT_TRUE(state.Colors.ColorNames().front().empty());
}

}  // namespace
}  // namespace quarvel
