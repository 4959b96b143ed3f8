// SPDX-License-Identifier: GPL-3.0-or-later
// The state file: what it keeps, what it forgives, and the fingerprints
// that tell a model this program wrote from one a user changed.
#include "app/state_file.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A path with a blank in it must survive the round trip, as a blank also separates the size, hash
// and path in a model line.
TEST(StateFileTest, KeepsValuesAndModelsAcrossAWriteAndARead) {
  TempDir dir;
  StateFile state;
  state.values["language"] = "it";
  state.RememberWrittenModel(dir / "a b.ldr", {12, 0xabcdef});
  state.RememberWrittenModel(dir / "c.ldr", {1, 2});
  // The same path again, with a new fingerprint: it replaces the first one, so {12, 0xabcdef} no
  // longer matches after the read.
  state.RememberWrittenModel(dir / "a b.ldr", {13, 0xfedcba});
  ASSERT_TRUE(WriteStateFile(RealFileSystem(), dir / kStateFileName, state));
  const StateFile read = ReadStateFile(RealFileSystem(), dir / kStateFileName);
  EXPECT_EQ(read.values, state.values);
  EXPECT_EQ(read.written_models, state.written_models);
  EXPECT_TRUE(read.IsWrittenModel(dir / "a b.ldr", {13, 0xfedcba}));
  EXPECT_FALSE(read.IsWrittenModel(dir / "a b.ldr", {12, 0xabcdef}));
  EXPECT_EQ(StateFilePathBeside(dir / "Quarvel.ini"), dir / kStateFileName);
  // A bare file name has no folder part, so the result is the bare state file name, with no
  // separator in front.
  EXPECT_EQ(StateFilePathBeside("Quarvel.ini"), kStateFileName);
}

TEST(StateFileTest, DamagedOrMissingFilesGiveDefaults) {
  TempDir dir;
  EXPECT_TRUE(ReadStateFile(RealFileSystem(), dir / "none.ini").values.empty());
  // Each damaged line is dropped alone, and the good lines after it still count. The hash is read
  // as hexadecimal: "zz" spoils its line, while "ff" gives 0xff.
  WriteBytes(dir / "bad.ini",
             "no equals sign\r\n=x\r\nmodel=12\r\nmodel=x 1 /a.ldr\r\nmodel=1 zz /b.ldr\r\n"
             "model=3 ff /ok.ldr\r\nlanguage=en\r\n\xff\xfe\r\n");
  const StateFile read = ReadStateFile(RealFileSystem(), dir / "bad.ini");
  EXPECT_EQ(read.values, (std::map<std::string, std::string>{{"language", "en"}}));
  ASSERT_EQ(read.written_models.size(), 1u);
  EXPECT_TRUE(read.IsWrittenModel("/ok.ldr", {3, 0xff}));
  // A failing file system must not throw out of either call: the read gives an empty state, the
  // write returns false.
  testing::FaultyFileSystem unreadable(1, 5);
  EXPECT_TRUE(ReadStateFile(unreadable, dir / "bad.ini").written_models.empty());
  testing::FaultyFileSystem unwritable(1, 5);
  EXPECT_FALSE(WriteStateFile(unwritable, dir / "out.ini", read));
}

// Far more than this program writes is damage, read no further: a line of
// megabytes, a file of millions of models, a folder in the file's place.
TEST(StateFileTest, HugeFilesAndFoldersGiveDefaults) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.ini");
  std::string many;
  // Each line is well formed, so only the amount, just over 4 MiB, can make the reader refuse the
  // file.
  for (int i = 0; many.size() <= std::size_t{4} << 20; ++i) many += "model=3 ff /" + std::to_string(i) + ".ldr\n";
  const std::pair<std::string, std::string> cases[] = {
      {"long line", "language=en\nfolder=" + std::string(std::size_t{64} << 10, 'f') + "\n"},
      {"many lines", "language=en\n" + many},
  };
  for (const auto& [name, bytes] : cases) {
    WriteBytes(dir / "state.ini", bytes);
    const StateFile read = ReadStateFile(RealFileSystem(), dir / "state.ini");
    // The good "language=en" line comes before the damage, so an empty map shows that values
    // already read are dropped too.
    EXPECT_TRUE(read.values.empty()) << name;
    EXPECT_TRUE(read.written_models.empty()) << name;
  }
  EXPECT_TRUE(ReadStateFile(RealFileSystem(), dir / "folder.ini").values.empty());
  // "folder=" takes 7 characters, so this line is exactly 65536 long without its newline and is
  // still read whole. The long line above has 65543.
  WriteBytes(dir / "state.ini", "folder=" + std::string((std::size_t{64} << 10) - 7, 'f') + "\n");
  EXPECT_EQ(ReadStateFile(RealFileSystem(), dir / "state.ini").Value("folder").size(), (std::size_t{64} << 10) - 7);
}

TEST(StateFileTest, RemembersOnlyTheMostRecentModels) {
  StateFile state;
  // The loop adds one model more than the limit, which pushes out "0", the oldest. The check for
  // "200" needs a limit of at least 200, or that name is never added.
  for (std::size_t i = 0; i <= StateFile::kRememberedModels; ++i) state.RememberWrittenModel(std::to_string(i), {i, i});
  EXPECT_EQ(state.written_models.size(), StateFile::kRememberedModels);
  EXPECT_FALSE(state.IsWrittenModel("0", {0, 0}));
  EXPECT_TRUE(state.IsWrittenModel("200", {200, 200}));
}

TEST(StateFileTest, FingerprintsTellOneByteApart) {
  TempDir dir;
  WriteBytes(dir / "m.ldr", "0 model\r\n");
  const auto first = FingerprintOf(dir / "m.ldr");
  // Same length as before, 7 characters plus CR and LF, so only the hash can tell the two apart.
  WriteBytes(dir / "m.ldr", "0 modem\r\n");
  const auto second = FingerprintOf(dir / "m.ldr");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size, 9u);
  EXPECT_EQ(first->size, second->size);
  EXPECT_NE(first->hash, second->hash);
  EXPECT_FALSE(FingerprintOf(dir / "none.ldr"));
  // A folder, like a missing file, gives no fingerprint.
  EXPECT_FALSE(FingerprintOf(dir.Path().string()));
}

}  // namespace
}  // namespace quarvel
