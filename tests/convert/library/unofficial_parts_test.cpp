// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of the library's unofficial folder: found, told apart from the
// official ones, listed once and never opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "convert/library/part_library.h"
#include "support/counting_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using testing::CountingFileSystem;
using testing::TempDir;
using testing::WriteBytes;

const fs::path kFixtures = QUARVEL_FIXTURES_DIR;

TEST(UnofficialPartsTest, FoundInTheUnofficialFolderAndMarked) {
  CountingFileSystem files;
  PartsIndex index;
  index.LoadPartsIndex((kFixtures / "unofficial-library/parts.lst").string(), files);
  const int listed_by_load = files.Listed();
  EXPECT_GE(listed_by_load, 1);
  for (int page = 0; page < 3; ++page) {
    PartLibrary library(index, files);
    const PartLookup unofficial = library.Find("3001PTEST.DAT");
    EXPECT_TRUE(unofficial.found);
    EXPECT_TRUE(unofficial.unofficial);
    EXPECT_TRUE(library.Has("3001ptest.dat"));
    const PartLookup official = library.Find("3001.DAT");
    EXPECT_TRUE(official.found);
    EXPECT_FALSE(official.unofficial);
    EXPECT_FALSE(library.Find("3004.DAT").found);
  }
  // The list was opened; no part file was. Later pages list nothing more
  // than the parts folder each run looks in.
  EXPECT_EQ(files.Opened(), 1);
  EXPECT_LE(files.Listed(), listed_by_load + 3);
  PartsIndex copy = index;
  EXPECT_TRUE(copy.Unofficial().Has("3001PTEST.DAT"));
}

// The folder as other libraries spell it, and a library without one.
TEST(UnofficialPartsTest, FolderNamesInTheirLetterCases) {
  for (const char* folder : {"unofficial/parts", "UNOFFICIAL/PARTS", "UnOfficial/pArts"}) {
    TempDir dir;
    fs::create_directories(dir.Path() / folder);
    WriteBytes(dir / "parts.lst", "3001.dat Brick 2 x 4\n");
    WriteBytes((dir.Path() / folder / "u9001.dat").string(), "0 Made-up part\n");
    PartsIndex index;
    index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
    EXPECT_TRUE(index.Unofficial().Has("U9001.DAT")) << folder;
  }
  TempDir dir;
  WriteBytes(dir / "parts.lst", "3001.dat Brick 2 x 4\n");
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  PartLibrary library(index, RealFileSystem());
  EXPECT_FALSE(library.Find("U9001.DAT").found);
}

}  // namespace
}  // namespace quarvel
