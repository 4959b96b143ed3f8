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

// Runs the start-up sequence and the reload behind Reset on one AppState and checks what each
// leaves in it. The callback given to RunStartupSequence counts its calls and notes whether the
// colour table was filled by then, which reveals the order of the steps. Since the state lives
// through a whole test, the tests can also run the two after each other and see what carries over.
class StartupSequenceTest : public ::testing::Test {
 protected:
  StartupSequenceTest() { state_.settings_path = dir_ / "Quarvel.ini"; }
  void Startup() {
    RunStartupSequence(state_, [this] {
      ++control_steps_;
      // An empty first colour name is taken as the sign of a table not yet filled.
      colors_filled_before_step_ = !state_.colors.ColorNames().front().empty();
    });
  }
  TempDir dir_;
  AppState state_;
  int control_steps_ = 0;
  // Starts as true, so a false value afterwards proves that the callback ran and found the table
  // empty.
  bool colors_filled_before_step_ = true;
};

TEST_F(StartupSequenceTest, FirstStartWithoutFiles) {
  state_.page_path = std::string(1, 'x');  // not = "x": GCC 12 warns falsely (-Wrestrict) at -O3
  state_.document_path = state_.page_path;
  Startup();
  EXPECT_EQ(state_.settings, StartupDefaults());
  EXPECT_EQ(state_.parts_table.PartsCount(), 0);
  EXPECT_TRUE(state_.document_path.empty() && state_.page_path.empty());
  EXPECT_EQ(control_steps_, 1);
  EXPECT_FALSE(colors_filled_before_step_);  // the colour table is the last step
  EXPECT_EQ(state_.colors.ColorNames().back(), "ScalaGray");
}

// With no file, each path has its own defaults: the reload takes ResetDefaults, and the start-up
// that follows must replace them with StartupDefaults.
TEST_F(StartupSequenceTest, ResetThenStartupWithoutSettingsFile) {
  ReloadSettingsAndIndex(state_);
  EXPECT_EQ(state_.settings, ResetDefaults());
  Startup();
  EXPECT_EQ(state_.settings, StartupDefaults());
}

// The command line, started now, would find none of those parts either.
TEST_F(StartupSequenceTest, RemovedPartsListEmptiesTheIndex) {
  WriteBytes(state_.settings_path, "MLCAD=\r\nPARTS=" + (dir_ / "parts.lst") + "\r\n");
  for (void (*reload)(AppState&) : {&ReloadSettingsAndIndex, &ReloadSettingsKeepingTheRest}) {
    WriteBytes(dir_ / "parts.lst", "3001.dat\n3002.dat\n");
    Startup();
    ASSERT_EQ(state_.parts_table.PartsCount(), 2);
    const auto colors = state_.colors.ColorCodes();
    std::filesystem::remove(dir_ / "parts.lst");
    state_.page_path = "kept";
    reload(state_);
    EXPECT_EQ(state_.parts_table.PartsCount(), 0);
    EXPECT_FALSE(state_.parts_table.IsPartInIndex("3002.DAT"));
    EXPECT_EQ(state_.settings.parts_list_path, dir_ / "parts.lst");
    EXPECT_EQ(state_.colors.ColorCodes(), colors);
  }
  EXPECT_EQ(state_.page_path, "kept");  // the last reload reads only the settings and the index
}

// A missing settings file gives defaults, but one that exists and cannot be opened throws.
// Settings are read first, so the paths, the callback and the colour table must remain untouched.
TEST_F(StartupSequenceTest, UnreadableSettingsFileStopsTheSequence) {
  WriteBytes(state_.settings_path, "MLCAD=x\r\n");
  testing::FaultyFileSystem open_fails(1, io_code::kAccessDenied);
  state_.files = &open_fails;
  state_.document_path = "kept";
  EXPECT_THROW(Startup(), InOutError);
  EXPECT_EQ(state_.settings, Settings{});
  EXPECT_EQ(state_.document_path, "kept");
  EXPECT_EQ(control_steps_, 0);
  EXPECT_TRUE(state_.colors.ColorNames().front().empty());
}

}  // namespace
}  // namespace quarvel
