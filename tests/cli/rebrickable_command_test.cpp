// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-convert's Rebrickable commands end to end: the import of the
// hand-made download into the user's data folder, a set by its number
// against committed outputs, and what the commands say when they cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;
using Result = quarvel::testing::ProcessResult;

// Runs the converter as a separate process in a scratch folder and judges it by exit status,
// output streams and the files it leaves. SetUp lays out a download, a small parts library and a
// parts list, and Run points the program's data folder into the same scratch folder. A database
// made by Import is therefore there for later runs of the same test, but not for the other test.
// The second test is one sequence whose order matters: no database, a good import, then a broken
// download.
class RebrickableCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here also keeps the test body from running.
    if (!QUARVEL_CATALOGUE) GTEST_SKIP() << "this build cannot read Rebrickable databases";
    fs::copy(fs::path(QUARVEL_FIXTURES_DIR) / "rebrickable", dir_.Path() / "download");
    // copy makes only the last folder of its target, so lib has to exist before lib/parts can be
    // filled.
    fs::create_directories(dir_.Path() / "lib");
    fs::copy(fs::path(QUARVEL_FIXTURES_DIR) / "ldraw-mini/parts", dir_.Path() / "lib/parts",
             fs::copy_options::recursive);
    fs::copy_file(fs::path(QUARVEL_FIXTURES_DIR) / "interop/parts.lst", dir_.Path() / "lib/parts.lst");
  }

  // The data folder is the scratch folder's, on either platform.
  Result Run(std::vector<std::string> args) {
    const quarvel::testing::Environment environment{{"HOME", dir_ / "home"},
                                                    {"XDG_CONFIG_HOME", ""},
                                                    {"XDG_DATA_HOME", dir_ / "data"},
                                                    {"LOCALAPPDATA", dir_ / "data"},
                                                    {"LDRAWDIR", ""}};
    return quarvel::testing::RunProcess(QUARVEL_CONVERT_EXE, args, dir_.Path().string(), environment);
  }

  Result Import() { return Run({"--import-rebrickable", "download"}); }

  TempDir dir_;
};

TEST_F(RebrickableCommandTest, ASetByItsNumberGivesTheCommittedOutputs) {
  const Result imported = Import();
  ASSERT_EQ(imported.status, 0) << imported.err;
  // Not a terminal: no progress bar.
  EXPECT_EQ(imported.err, "");
  // folder is the output prefix with its slash, or empty for the working folder; golden names the
  // folder of committed files.
  struct Case {
    std::vector<std::string> args;
    std::string folder, set, golden;
  };
  // 9120 has no suffix, yet its files are named 9120-1: a bare number stands for the -1 set.
  const Case cases[] = {
      {{"--set", "9120"}, "", "9120-1", "rebrickable-9120-1"},
      {{"--set", "1000-1", "--extras", "--pieces", "more", "--output-dir", "out"},
       "out/",
       "1000-1",
       "rebrickable-1000-1-extras"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--quiet",  "--seed", "2026",        "--parts-list",     "lib/parts.lst",
                                     "--author", "Golden", "--favorites", "--favorites-file", "MLC_Favorites.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path golden = fs::path(QUARVEL_GOLDEN_DIR) / c.golden;
    // --output-dir moves the three set files, while the favourites file stays relative to the
    // working folder and so gets no prefix.
    for (const std::string& name : {c.folder + c.set + ".ldr", c.folder + c.set + ".inv", c.folder + c.set + ".txt",
                                    std::string("MLC_Favorites.txt")}) {
      // The golden folders are flat, so filename() drops the prefix: out/1000-1.ldr is compared
      // with rebrickable-1000-1-extras/1000-1.ldr.
      const std::string expected = ReadBytes((golden / fs::path(name).filename()).string());
      // Without this an empty golden file would match an output that is empty too.
      ASSERT_FALSE(expected.empty()) << "no golden file for " << name;
      EXPECT_TRUE(ReadBytes(dir_ / name) == expected) << name << " differs from " << golden.string();
    }
  }
}

TEST_F(RebrickableCommandTest, SaysWhatTheDatabaseHoldsAndWhatItLacks) {
  const Result none = Run({"--set", "9120"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("No Rebrickable database"), std::string::npos) << none.err;
  EXPECT_NE(none.err.find("--import-rebrickable DIR"), std::string::npos) << none.err;

  ASSERT_EQ(Import().status, 0);
  const Result info = Run({"--rebrickable-info"});
  EXPECT_EQ(info.status, 0);
  EXPECT_NE(info.out.find(": 5 sets, 5 parts, 12 colours\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("  inventory_parts.csv.gz of "), std::string::npos) << info.out;

  const Result unknown = Run({"--parts-list", "lib/parts.lst", "--set", "912"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.err,
            "quarvel-convert: No set 912-1 (nearest: 9120-1 Police Station; 9121-1 Police Car) in the Rebrickable "
            "database\n");
  EXPECT_FALSE(fs::exists(dir_.Path() / "912-1.ldr"));

  // A broken download fails naming the file and line, and the database stays.
  WriteBytes(dir_ / "download/inventories.csv", "id,version,set_num\n1,1,9120-1,x\n");
  const Result broken = Import();
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("4 fields where the header has 3 at line 2: "), std::string::npos) << broken.err;
  EXPECT_NE(broken.err.find("inventories.csv"), std::string::npos) << broken.err;
  // The download is still broken here, so this success comes from the database of the first
  // import.
  EXPECT_EQ(Run({"--quiet", "--parts-list", "lib/parts.lst", "--set", "9120"}).status, 0);

  // A part list's colours are the database's.
  fs::copy_file(dir_.Path() / "download/part-list.csv", dir_.Path() / "list.csv");
  ASSERT_EQ(Run({"--quiet", "--parts-list", "lib/parts.lst", "list.csv"}).status, 0);
  const std::string report = ReadBytes(dir_ / "list.txt");
  EXPECT_NE(report.find("Red"), std::string::npos) << report;
  // Colour 1234 does not fail the run: the status above is 0, and the report tells where its lot
  // went.
  EXPECT_NE(report.find("Rebrickable color 1234: 1 lot placed in LDraw color 16"), std::string::npos) << report;
}

}  // namespace
