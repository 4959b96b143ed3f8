// SPDX-License-Identifier: GPL-3.0-or-later
// Parts of the library's unofficial folder: found, told apart from the
// official ones, listed once and never opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "convert/library/part_library.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

const fs::path kFixtures = QUARVEL_FIXTURES_DIR;

// Counts the folders listed and the files opened, passing all to the system.
class CountingFiles : public FileSystem {
 public:
  bool FileExists(const std::string& path) override { return RealFileSystem().FileExists(path); }
  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    ++opened;
    return RealFileSystem().OpenForReading(path);
  }
  std::unique_ptr<LineWriter> Create(const std::string& path) override { return RealFileSystem().Create(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return RealFileSystem().SameFile(a, b); }
  std::string Identity(const std::string& path) override { return RealFileSystem().Identity(path); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    ++listed;
    return RealFileSystem().FileNamesIn(folder);
  }
  std::vector<std::string> FolderNamesIn(const std::string& folder) override {
    ++listed;
    return RealFileSystem().FolderNamesIn(folder);
  }
  int opened = 0;
  int listed = 0;
};

TEST(UnofficialPartsTest, FoundInTheUnofficialFolderAndMarked) {
  CountingFiles files;
  PartsIndex index;
  index.LoadPartsIndex((kFixtures / "unofficial-library/parts.lst").string(), files);
  const int listed_by_load = files.listed;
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
  EXPECT_EQ(files.opened, 1);
  EXPECT_LE(files.listed, listed_by_load + 3);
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
