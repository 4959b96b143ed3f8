// SPDX-License-Identifier: GPL-3.0-or-later
// The Rebrickable database made from the hand-made download: what a set
// expands into, and imports that fail leaving the old database usable.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "convert/catalogue/catalogue.h"
#include "convert/catalogue/catalogue_import.h"
#include "convert/files/errors.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Imports a fresh copy of the download for each fixture test, then queries the database through
// Catalogue or imports again over the same path. As the copy is the test's own, a test may
// overwrite or remove its files. The tests of failing imports reopen the database afterwards and
// look for the old name of set 9120-1, and for no .new file beside it. The last test does without
// the fixture, since it needs a path where no database exists.
const fs::path kDownload = fs::path(QUARVEL_FIXTURES_DIR) / "rebrickable";

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    fs::copy(kDownload, dir_.Path() / "download");
    // The fixture never creates data/quarvel, so the import has to make the missing folders
    // itself. The null pointer means that nobody is told of its progress.
    ImportRebrickable(dir_ / "download", database_, nullptr);
  }

  // Each lot as "quantity part colour (from)".
  static std::vector<std::string> Lots(const CatalogueSet& set) {
    std::vector<std::string> lots;
    // Keeps the order of set.lots, so comparing the result checks the order as well. A spare lot
    // reads "1 3023 47 spare (sub-set 9120-1 Police Station)"; a lot of the set's own has no
    // bracket.
    for (const RebrickableLot& lot : set.lots) {
      lots.push_back(std::to_string(lot.quantity) + " " + lot.part + " " + lot.color + (lot.spare ? " spare" : "") +
                     (lot.from.empty() ? "" : " (" + lot.from + ")"));
    }
    return lots;
  }

  // Must stay declared before database_, whose initializer already uses it.
  TempDir dir_;
  std::string database_ = dir_ / "data/quarvel/rebrickable.sqlite3";
};

TEST_F(CatalogueTest, SaysWhatItHoldsAndExpandsMinifiguresAndSubSetsWithTheirQuantities) {
  Catalogue catalogue(database_);
  const CatalogueInfo info = catalogue.Info();
  EXPECT_EQ(info.sets, 5);
  EXPECT_EQ(info.parts, 5);
  EXPECT_EQ(info.colors, 12);
  EXPECT_EQ(info.files.size(), 10u);
  EXPECT_FALSE(info.imported.empty());

  const CatalogueSet box = catalogue.FindSet("1000", std::nullopt);
  // The comma belongs to the name, so the import must not split the field there.
  EXPECT_EQ(box.name, "Big Box, with a Police Station");
  const std::string fig = "minifigure fig-000001 Police Officer, Cap in sub-set 9120-1 Police Station";
  // The box's own lot comes first, then those of its sub-set, then those of the minifigure inside
  // that sub-set, whose text names both levels from the inside out.
  EXPECT_EQ(Lots(box), (std::vector<std::string>{
                           "3 3001 72",
                           "2 3001 4 (sub-set 9120-1 Police Station)",
                           "4 3023 15 (sub-set 9120-1 Police Station)",
                           "1 3003pr0001 14 (sub-set 9120-1 Police Station)",
                           "1 3020 -1 (sub-set 9120-1 Police Station)",
                           "1 3023 47 spare (sub-set 9120-1 Police Station)",
                           "1 3001 191 (sub-set 9120-1 Police Station)",
                           "1 3020 1103 (sub-set 9120-1 Police Station)",
                           "2 3003 1 (" + fig + ")",
                           "2 3020 0 (" + fig + ")",
                       }));
  // With no version asked for, version 2 is taken although version 1 exists; the next line gets
  // version 1 by asking for it.
  EXPECT_EQ(catalogue.FindSet("2000-1", std::nullopt).version, 2);
  EXPECT_EQ(Lots(catalogue.FindSet("2000-1", 1)), (std::vector<std::string>{"1 3001 71"}));
  EXPECT_EQ(catalogue.PrintParents("3003pr0001"), (std::vector<std::string>{"3003"}));
  EXPECT_EQ(catalogue.PartName("3003pr0001"), "Brick 2 x 2 with \"Police\" Print");
  EXPECT_EQ(catalogue.Color("47")->name, "Trans-Clear");
}

TEST_F(CatalogueTest, AnUnknownSetNamesTheNearestOnes) {
  Catalogue catalogue(database_);
  // A number without a dash gets -1 before the search, and a word such as police finds sets by
  // name. For 2001-1 the order follows the digits that differ: 2000 has one, 1000 and 3000 two,
  // 9121 three, 9120 four. Set 3000-1 exists but has no inventory, so its message offers no
  // others. The quote and SQL words in the last case are looked up as part of the number.
  const std::pair<std::string, std::string> cases[] = {
      {"912", "No set 912-1 (nearest: 9120-1 Police Station; 9121-1 Police Car) in the Rebrickable database"},
      {"police",
       "No set police-1 (nearest: 1000-1 Big Box, with a Police Station; 9120-1 Police Station; 9121-1 "
       "Police Car) in the Rebrickable database"},
      {"2001-1",
       "No set 2001-1 (nearest: 2000-1 Two Versions; 1000-1 Big Box, with a Police Station; 3000-1 No "
       "Inventory; 9121-1 Police Car; 9120-1 Police Station) in the Rebrickable database"},
      {"3000", "No set 3000-1 with an inventory in the Rebrickable database"},
      {"2000-1' OR 1=1 --", "No set 2000-1' OR 1=1 -- (nearest: 2000-1 Two Versions) in the Rebrickable database"},
  };
  for (const auto& [number, message] : cases) {
    try {
      catalogue.FindSet(number, std::nullopt);
      ADD_FAILURE() << number;
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::UnknownSet);
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
  // A version the set lacks is an error; no other version is given in its place.
  EXPECT_THROW(catalogue.FindSet("2000-1", 3), Error);
}

TEST_F(CatalogueTest, AMalformedOrCutFileIsNamedWithItsLineAndTheOldDatabaseStays) {
  const std::string parts = dir_ / "download/inventory_parts.csv.gz";
  const std::string whole = ReadBytes(parts);
  struct Case {
    std::string file;  // in the download folder
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"inventory_parts.csv.gz", whole.substr(0, whole.size() - 12), "compressed data cut short at line"},
      {"inventories.csv", "id,set_num\n1,9120-1\n", "no column version in the header at line 1"},
      {"inventories.csv", "id,version,set_num\n1,1,9120-1\n2,1,9121-1,extra\n",
       "4 fields where the header has 3 at line 3"},
      {"inventories.csv", "id,version,set_num\n1,one,9120-1\n", "version 'one' is not a whole number at line 2"},
      {"colors.csv", "id,name,rgb,is_trans\n0,Black,05131D,maybe\n",
       "is_trans 'maybe' is neither true nor false at line 2"},
  };
  for (const Case& c : cases) {
    const std::string path = dir_ / ("download/" + c.file);
    // Put back after the import, so that the next case meets only its own fault.
    const std::string kept = ReadBytes(path);
    WriteBytes(path, c.bytes);
    try {
      ImportRebrickable(dir_ / "download", database_, nullptr);
      ADD_FAILURE() << c.file;
    } catch (const Error& e) {
      EXPECT_EQ(fs::path(e.File()), fs::path(path));  // either separator on Windows
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    WriteBytes(path, kept);
    // Opens the database anew, so the answer comes from what is on disk after the failed import.
    EXPECT_EQ(Catalogue(database_).FindSet("9120-1", std::nullopt).name, "Police Station") << c.file;
    EXPECT_FALSE(fs::exists(database_ + ".new"));
  }
}

// Throws once the given file has begun, as a killed or failing run stops.
class FailingProgress final : public ImportProgress {
 public:
  // The name arrives with its .gz ending. The exception has to pass out of ImportRebrickable for
  // the test to see it.
  void FileStarted(const std::string& name, std::int64_t) override {
    if (name == "inventory_parts.csv.gz") throw std::runtime_error("stopped");
  }
  void Advanced(std::int64_t, std::int64_t) override {}
  void FileDone(std::int64_t) override {}
};

TEST_F(CatalogueTest, AnInterruptedImportLeavesTheOldDatabase) {
  // The new name tells the two databases apart: Police Station is the old one, Renamed the new
  // one.
  WriteBytes(dir_ / "download/sets.csv", "set_num,name,year,theme_id,num_parts,img_url\n9120-1,Renamed,2026,1,1,\n");
  // Leaves the plain sets.csv as the only sets file in the download.
  fs::remove(dir_.Path() / "download/sets.csv.gz");
  FailingProgress progress;
  EXPECT_THROW(ImportRebrickable(dir_ / "download", database_, &progress), std::runtime_error);
  EXPECT_EQ(Catalogue(database_).FindSet("9120-1", std::nullopt).name, "Police Station");
  EXPECT_FALSE(fs::exists(database_ + ".new"));
  // The same import, not stopped, replaces it.
  ImportRebrickable(dir_ / "download", database_, nullptr);
  EXPECT_EQ(Catalogue(database_).FindSet("9120-1", std::nullopt).name, "Renamed");
}

TEST(CatalogueOpenTest, NoDatabaseSaysHowToGetOne) {
  TempDir dir;
  try {
    // Opening alone must throw; no query is needed to find that the database is missing.
    Catalogue catalogue(dir / "none.sqlite3");
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.Kind(), ErrorKind::NoCatalogue);
    EXPECT_NE(std::string(e.what()).find("--import-rebrickable"), std::string::npos);
  }
}

}  // namespace
}  // namespace quarvel
