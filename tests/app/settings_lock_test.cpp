// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that keeps two windows from saving the settings file at once,
// held here by a second open of its file, as another window would hold it.
#include "app/settings_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/settings_file.h"
#include "convert/files/errors.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using namespace std::chrono_literals;
using testing::ReadBytes;
using testing::TempDir;

class SettingsLockTest : public ::testing::Test {
 protected:
  void Save(std::chrono::milliseconds wait) { SaveSettingsChanges(before_, after_, path_, RealFileSystem(), wait); }
  Settings Stored() {
    Settings stored;
    LoadSettings(stored, Settings{}, path_);
    return stored;
  }
  TempDir dir_;
  std::string path_ = dir_ / "Quarvel.ini";
  const Settings before_{"m", "p", "f", "n", "l", "v", "s", "a"};
  const Settings after_{"m", "p", "f", "n", "l", "v", "s", "changed"};
};

TEST_F(SettingsLockTest, AHeldLockMakesASaveWaitThenFailNamingTheFile) {
  SaveSettings(before_, path_);
  const std::string stored = ReadBytes(path_);
  auto other = std::make_unique<SettingsFileLock>(path_);
  try {
    Save(300ms);
    ADD_FAILURE() << "saved under another's lock";
  } catch (const Error& e) {
    EXPECT_EQ(e.Kind(), ErrorKind::SettingsFileBusy);
    EXPECT_EQ(e.File(), path_);
  }
  EXPECT_EQ(ReadBytes(path_), stored);

  other.reset();
  Save(300ms);
  EXPECT_EQ(Stored(), after_);
}

// The lock file stays behind and holds nothing once its holder let go.
TEST_F(SettingsLockTest, ASaveGoesOnWhenTheOtherLetsGoWhileItWaits) {
  auto other = std::make_unique<SettingsFileLock>(path_);
  std::thread release([&other] {
    std::this_thread::sleep_for(200ms);
    other.reset();
  });
  EXPECT_NO_THROW(Save(10s));
  release.join();
  EXPECT_EQ(Stored(), after_);
  EXPECT_TRUE(std::filesystem::exists(testing::PathFromUtf8(SettingsFileLock::LockPathFor(path_))));
  EXPECT_NO_THROW(Save(0ms));
}

// A lock file that cannot be opened fails and names itself.
TEST_F(SettingsLockTest, ALockFileThatCannotBeOpenedIsNamed) {
  const std::string lock_path = SettingsFileLock::LockPathFor(path_);
  std::filesystem::create_directory(testing::PathFromUtf8(lock_path));
  try {
    Save(10s);
    ADD_FAILURE() << "saved without the lock";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.File(), lock_path);
  }
  EXPECT_FALSE(std::filesystem::exists(testing::PathFromUtf8(path_)));
}

}  // namespace
}  // namespace quarvel
