// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the parts list into the index, lookups and the missing list.
#include "convert/library/parts_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(PartsIndexTest, EntriesFromParstListLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"3001.dat                   Brick  2 x  4", "3001.DAT"},
      {"3001.Dat Brick", "3001.DAT"},
      {"  3001.dat", "  3001.DAT"},
      {"", ".DAT"},
      {"~ comment without the marker", ".DAT"},
      {".dat first", ".DAT"},
      {"3001 Brick 2 x 4 see 3001.dat", "3001 BRICK 2 X 4 SEE"},  // cut at 20
      {std::string(16, 'a') + ".dat", std::string(16, 'A') + ".DAT"},
      {std::string(17, 'a') + ".dat", std::string(17, 'A') + ".DA"},
      {std::string(19, 'a') + ".dat", std::string(19, 'A') + "."},
      {std::string(20, 'a') + ".dat", std::string(20, 'A')},
      {"\xe0"
       "b.dat",
       "\xe0"
       "B.DAT"},
  };
  // Each line also with a description after it: lines of 24 bytes or more
  // are read a word at a time.
  const std::string description = "   Brick  2 x  4 with many words";
  std::string file;
  for (const auto& c : cases) file += c.first + "\r\n";
  for (const auto& c : cases) file += c.first + description + "\r\n";
  TempDir dir;
  WriteBytes(dir / "parts.lst", file);
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  ASSERT_EQ(index.PartsCount(), static_cast<std::int64_t>(2 * std::size(cases)));
  for (std::size_t i = 0; i < 2 * std::size(cases); ++i) {
    const auto& c = cases[i % std::size(cases)];
    EXPECT_EQ(index.Slot(i), c.second) << c.first << (i < std::size(cases) ? "" : description);
  }
  EXPECT_TRUE(index.IsPartInIndex("3001.DAT"));
  EXPECT_TRUE(index.IsPartInIndex(".DAT"));
  EXPECT_FALSE(index.IsPartInIndex("3001.dat"));
  EXPECT_FALSE(index.IsPartInIndex("3002.DAT"));
}

// An alias's description starts with "=", after the name and any blanks.
TEST(PartsIndexTest, AliasesAreKnownByTheirDescription) {
  TempDir dir;
  WriteBytes(dir / "parts.lst",
             "6225.dat      =Plate 1 x 2 with Groove\r\n3023b.dat     Plate 1 x 2\r\n"
             "99.dat\t=X\n3794.dat Plate 1 x 2 = Jumper\n=1.dat\n2.dat A = B = C\n7.dat  =B\n");
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  for (const char* alias : {"6225.DAT", "99.DAT", "7.DAT"}) EXPECT_TRUE(index.IsAlias(alias)) << alias;
  for (const char* part : {"3023B.DAT", "3794.DAT", "=1.DAT", "2.DAT", "6225.dat"}) {
    EXPECT_FALSE(index.IsAlias(part)) << part;
  }
  // A reload forgets the aliases of the list before.
  WriteBytes(dir / "parts.lst", "6225.dat Plate\n");
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  EXPECT_FALSE(index.IsAlias("6225.DAT"));
}

TEST(PartsIndexTest, LongNamesAreAlwaysMissingAndStoredCut) {
  TempDir dir;
  const std::string long_name = std::string(22, 'B') + ".DAT";
  WriteBytes(dir / "parts.lst", long_name + "\n");
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  EXPECT_FALSE(index.IsPartInIndex(long_name));
  index.StoreMissingPart(1, long_name);
  EXPECT_EQ(index.MissingPartAt(1), std::string(20, 'B'));
  EXPECT_EQ(index.Slot(1), std::string(20, 'B'));  // right after the one entry
}

TEST(PartsIndexTest, NoFileKeepsTheOldIndexAndEmptyFileEmptiesIt) {
  TempDir dir;
  WriteBytes(dir / "parts.lst", "a.dat\nb.dat\nc.dat");  // last line without line end
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  EXPECT_EQ(index.PartsCount(), 3);
  index.LoadPartsIndex(dir / "gone.lst", RealFileSystem());
  index.LoadPartsIndex("", RealFileSystem());
  EXPECT_THROW(index.LoadPartsIndex(dir.Path().string(), RealFileSystem()), Error);  // a folder is no list
  EXPECT_EQ(index.PartsCount(), 3);
  EXPECT_TRUE(index.IsPartInIndex("C.DAT"));

  WriteBytes(dir / "empty.lst", "");
  index.LoadPartsIndex(dir / "empty.lst", RealFileSystem());
  EXPECT_EQ(index.PartsCount(), 0);
  EXPECT_FALSE(index.IsPartInIndex("A.DAT"));
  EXPECT_EQ(index.Slot(1), "B.DAT");  // slots keep their texts
}

// The lookup built while the list is read answers exactly as a scan of the
// index slots would, also after a reload with a shorter list, with missing
// names stored after the entries, and in a copy.
TEST(PartsIndexTest, LookupAnswersAsAScanOfTheEntries) {
  std::string list, shorter;
  std::vector<std::string> names = {"", ".DAT", ".DA", "3001.DAT", "3001.dat", " 3001.DAT"};
  for (int i = 0; i < 3000; ++i) {
    const std::string number = std::to_string(i * 7919 % 100000);
    const std::string line = (i % 3 == 0 ? "u" : "") + number + (i % 5 == 0 ? "p01.Dat" : ".dat") + "  Part " + number;
    (i < 1000 ? shorter : list) += line + (i % 2 == 0 ? "\r\n" : "\n");
    names.push_back((i % 3 == 0 ? "U" : "") + number + (i % 5 == 0 ? "P01.DAT" : ".DAT"));
    names.push_back(number + ".DAT");
    names.push_back(std::string(16 + i % 6, 'A') + ".DAT");
  }
  list += std::string(17, 'a') + ".dat\n" + std::string(25, 'b') + ".dat\n" + "no marker\n\n" + shorter;
  TempDir dir;
  WriteBytes(dir / "long.lst", list);
  WriteBytes(dir / "short.lst", shorter);
  const auto expect_as_scan = [&](const PartsIndex& index, const char* when) {
    std::vector<std::string> entries;
    for (std::int64_t i = 0; i < index.PartsCount(); ++i) entries.push_back(index.Slot(static_cast<std::size_t>(i)));
    int found = 0;
    for (const std::string& name : names) {
      const bool scan = std::find(entries.begin(), entries.end(), name) != entries.end();
      EXPECT_EQ(index.IsPartInIndex(name), scan) << name << " " << when;
      found += index.IsPartInIndex(name);
    }
    EXPECT_GT(found, 0) << when;
  };
  PartsIndex index;
  index.LoadPartsIndex(dir / "long.lst", RealFileSystem());
  expect_as_scan(index, "after the load");
  index.StoreMissingPart(1, "3001.DAT");
  index.LoadPartsIndex(dir / "short.lst", RealFileSystem());
  expect_as_scan(index, "after a shorter list");
  const PartsIndex copy = index;
  index.LoadPartsIndex(dir / "long.lst", RealFileSystem());
  expect_as_scan(copy, "in a copy");
  EXPECT_EQ(copy.Slot(1000), index.Slot(1000));  // slots after the entries were copied too
}

// Slots hold short texts, texts ending in ".DAT" and long texts each their
// own way; every kind reads back and is found as it was stored, also when a
// slot changes from one kind to another.
TEST(PartsIndexTest, EveryKindOfTextReadsBackAndIsFound) {
  const std::string texts[] = {"",
                               "AB",
                               "ABCDEFGHIJK",
                               "ABCDEFGHIJKL",
                               std::string(20, 'Z'),
                               ".DAT",
                               "X.DAT",
                               "ABCDEFGHIJK.DAT",
                               "ABCDEFGHIJKL.DAT",
                               "ABC.DATX",
                               "ABC.dat",
                               std::string("a\0b.DAT", 7)};
  std::string file;
  for (const std::string& text : texts) file += text + "\n";
  TempDir dir;
  WriteBytes(dir / "parts.lst", file);
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  for (int round = 0; round < 3; ++round) {
    // Each round moves every name one slot on, so slots change kind.
    for (std::size_t k = 0; k < std::size(texts); ++k) {
      index.StoreMissingPart(static_cast<std::int64_t>(k + 1), texts[(k + round) % std::size(texts)]);
    }
    for (std::size_t k = 0; k < std::size(texts); ++k) {
      EXPECT_EQ(index.MissingPartAt(static_cast<std::int64_t>(k + 1)), texts[(k + round) % std::size(texts)]);
    }
  }
  // The entries: text before ".DAT" in upper case, then ".DAT"; a line
  // without the marker gives ".DAT".
  const std::pair<std::string, bool> lookups[] = {
      {".DAT", true},
      {"X.DAT", true},
      {"ABCDEFGHIJK.DAT", true},
      {"ABCDEFGHIJKL.DAT", true},
      {"ABC.DAT", true},
      {std::string("A\0B.DAT", 7), true},
      {"AB.DAT", false},
      {"AB", false},
      {"ABCDEFGHIJKL", false},
      {"ABC.DATX", false},
      {"ABCDEFGHIJKM.DAT", false},
      {"", false},
      {std::string(20, 'Z'), false},
  };
  for (const auto& [name, found] : lookups) EXPECT_EQ(index.IsPartInIndex(name), found) << name;
}

// A list of many equal lines (here blank lines, each the entry ".DAT")
// loads as fast as any other: each copy used to walk past all earlier ones.
TEST(PartsIndexTest, ManyEqualLinesLoadInOnePass) {
  std::string file(200000, '\n');
  file += "3001.dat\n";
  for (int i = 0; i < 1000; ++i) file += "3002.dat\n" + std::string(100, '\n');
  TempDir dir;
  WriteBytes(dir / "parts.lst", file);
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  EXPECT_EQ(index.PartsCount(), 200000 + 1 + 1000 * 101);
  for (const char* name : {".DAT", "3001.DAT", "3002.DAT"}) EXPECT_TRUE(index.IsPartInIndex(name)) << name;
  EXPECT_FALSE(index.IsPartInIndex("3003.DAT"));
}

TEST(PartsIndexTest, MissingNamesAreNeverFound) {
  PartsIndex index;
  index.StoreMissingPart(1, "3001.DAT");
  EXPECT_FALSE(index.IsPartInIndex("3001.DAT"));
}

TEST(PartsIndexTest, GrowsPastTenThousandSlots) {
  TempDir dir;
  std::string file;
  for (int i = 0; i < 12000; ++i) file += std::to_string(i) + ".dat\n";
  WriteBytes(dir / "parts.lst", file);
  PartsIndex index;
  index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  EXPECT_EQ(index.PartsCount(), 12000);
  EXPECT_TRUE(index.IsPartInIndex("11999.DAT"));
  for (int k = 1; k <= 50; ++k) index.StoreMissingPart(k, std::string("M").append(std::to_string(k)));
  EXPECT_EQ(index.MissingPartAt(50), "M50");
}

TEST(PartsIndexTest, FailuresLeaveThePartialStateOfTheirStep) {
  TempDir dir;
  WriteBytes(dir / "old.lst", "old1.dat\nold2.dat\nold3.dat\n");
  WriteBytes(dir / "new.lst", "new1.dat\nnew2.dat\nnew3.dat\n");
  PartsIndex index;
  index.LoadPartsIndex(dir / "old.lst", RealFileSystem());

  testing::FaultyFileSystem open_fails(1, io_code::kAccessDenied);
  EXPECT_THROW(index.LoadPartsIndex(dir / "new.lst", open_fails), InOutError);
  EXPECT_EQ(index.PartsCount(), 3);
  EXPECT_TRUE(index.IsPartInIndex("OLD1.DAT"));

  // Operations: open, end test, read, end test, read (fails).
  testing::FaultyFileSystem second_read_fails(5, 100);
  EXPECT_THROW(index.LoadPartsIndex(dir / "new.lst", second_read_fails), InOutError);
  EXPECT_EQ(index.PartsCount(), 2);
  EXPECT_TRUE(index.IsPartInIndex("NEW1.DAT"));
  EXPECT_TRUE(index.IsPartInIndex("OLD2.DAT"));  // the failed line's slot keeps its text
  EXPECT_FALSE(index.IsPartInIndex("OLD1.DAT"));
}

// Each operation of a load made to fail in turn. Operations: open, then an
// end test and a read per line, a last end test, close.
TEST(PartsIndexFaultTest, EveryFailurePointOfALoad) {
  TempDir dir;
  WriteBytes(dir / "old.lst", "o1.dat\no2.dat\no3.dat\no4.dat\n");
  WriteBytes(dir / "new.lst", "n1.dat\nn2.dat\nn3.dat\n");
  struct Expected {
    int count;        // PartsCount after the failure
    int new_entries;  // slots already holding the new list's entries
  };
  const Expected after_failing[] = {
      {4, 0},  // 1 open: the old index stays in force
      {0, 0},  // 2 end test before line 1
      {1, 0},  // 3 read of line 1: counted, its slot keeps the old text
      {1, 1},  // 4
      {2, 1},  // 5
      {2, 2},  // 6
      {3, 2},  // 7
      {3, 3},  // 8 last end test
      {3, 3},  // 9 close
  };
  for (int n = 1; n <= 9; ++n) {
    PartsIndex index;
    index.LoadPartsIndex(dir / "old.lst", RealFileSystem());
    testing::FaultyFileSystem faulty(n, 100);
    EXPECT_THROW(index.LoadPartsIndex(dir / "new.lst", faulty), InOutError);
    const Expected& e = after_failing[n - 1];
    EXPECT_EQ(index.PartsCount(), e.count) << "failure " << n;
    for (int i = 0; i < e.count; ++i) {
      const std::string entry = std::string(i < e.new_entries ? "N" : "O").append(std::to_string(i + 1)).append(".DAT");
      EXPECT_EQ(index.Slot(static_cast<std::size_t>(i)), entry) << "failure " << n;
      EXPECT_TRUE(index.IsPartInIndex(entry));
    }
  }
}

}  // namespace
}  // namespace quarvel
