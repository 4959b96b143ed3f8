// SPDX-License-Identifier: GPL-3.0-or-later
// From BrickLink item ids to part files against an excerpt of a real parts
// list: the table before the revision letter, and prints placed as their
// plain mould only when the library lacks the print.
#include "convert/input/part_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvel {
namespace {

const std::filesystem::path kFixtures = QUARVEL_FIXTURES_DIR;

class PartChoiceTest : public ::testing::Test {
 protected:
  PartChoiceTest() { index_.LoadPartsIndex((kFixtures / "bricklink-ids/parts.lst").string(), RealFileSystem()); }

  PartChoice Choose(const std::string& id) {
    PartLibrary library(index_, RealFileSystem());
    return ChoosePartFile(id, library);
  }

  PartsIndex index_;
};

// The ids of the real parts list whose table entry and latest revision
// letter name different parts. The table's own name wins; where it names
// only an alias, which stands for another number, the revision does.
TEST_F(PartChoiceTest, TheTableWinsOverTheRevisionLetter) {
  struct Case {
    const char* id;
    const char* chosen;
    const char* latest_revision;
  };
  const Case cases[] = {
      {"2436", "2436A.DAT", "2436B.DAT"},    {"2476", "2476A.DAT", "2476B.DAT"},
      {"2654", "2654A.DAT", "2654B.DAT"},    {"2850", "2850A.DAT", "2850B.DAT"},
      {"30089", "30089A.DAT", "30089B.DAT"}, {"30225", "51595.DAT", "30225B.DAT"},
      {"3023", "3023B.DAT", "3023B.DAT"},    {"3149", "3149D.DAT", "3149E.DAT"},
      {"32064", "32064A.DAT", "32064D.DAT"}, {"33299", "33299A.DAT", "33299B.DAT"},
      {"3957", "3957A.DAT", "3957B.DAT"},    {"4032", "4032A.DAT", "4032B.DAT"},
      {"4066", "42657.DAT", "4066B.DAT"},    {"4094", "4094B.DAT", "4094B.DAT"},
      {"4215", "4215B.DAT", "4215B.DAT"},    {"4218", "4218B.DAT", "4218B.DAT"},
      {"4672", "10199.DAT", "4672B.DAT"},    {"4773", "4770.DAT", "4773A.DAT"},
      {"4865", "4865A.DAT", "4865B.DAT"},    {"50990", "50990B.DAT", "50990B.DAT"},
      {"60470", "60470A.DAT", "60470B.DAT"}, {"60583", "60583B.DAT", "60583B.DAT"},
      {"60616", "60616A.DAT", "60616B.DAT"}, {"6192", "6192B.DAT", "6192B.DAT"},
      {"64567", "15556.DAT", "64567B.DAT"},  {"71075", "71076A.DAT", "71075A.DAT"},
      {"71076", "71075A.DAT", "71076A.DAT"},
  };
  EXPECT_EQ(std::size(cases), 27u);
  PartLibrary library(index_, RealFileSystem());
  for (const Case& c : cases) {
    EXPECT_EQ(Choose(c.id).part_file, c.chosen) << c.id;
    EXPECT_EQ(library.LatestRevision(std::string(c.id)), c.latest_revision) << c.id;
  }
  // Ids the table does not know keep their revision; ids the library has
  // stay themselves.
  EXPECT_EQ(Choose("3068").part_file, "3068B.DAT");
  EXPECT_EQ(Choose("3626").part_file, "3626C.DAT");
  EXPECT_EQ(Choose("3149d").part_file, "3149D.DAT");
  EXPECT_EQ(Choose("3149E.dat").part_file, "3149E.DAT");
}

TEST_F(PartChoiceTest, PrintsFallBackToTheirPlainMouldOnlyWhenTheLibraryLacksThem) {
  struct Case {
    const char* id;
    const char* part_file;
    bool fallback;
  };
  const Case cases[] = {
      // BrickLink's printed (pr), printed or stickered (pb) and patterned
      // (pat) ids the library lacks.
      {"3068bpb0001", "3068B.DAT", true},
      {"3069bpb0001", "3069B.DAT", true},
      {"2431pb001", "2431.DAT", true},
      {"30413pb001", "30413.DAT", true},
      {"3626cpr0001", "3626C.DAT", true},
      {"973pb0001", "973.DAT", true},
      {"3001pat0001", "3001.DAT", true},
      {"3068BPB0001.DAT", "3068B.DAT", true},
      // The mould goes through the same chain: 4865 by the table.
      {"4865pb001", "4865A.DAT", true},
      // The print itself is there, by LDraw's p-suffix names.
      {"3068bp01", "3068BP01.DAT", false},
      {"3039p05", "3039P05.DAT", false},
      {"973pat", "973PAT.DAT", false},
      // Neither print nor mould: missing under the id itself.
      {"99999pb01", "99999PB01.DAT", false},
  };
  for (const Case& c : cases) {
    const PartChoice choice = Choose(c.id);
    EXPECT_EQ(choice.part_file, c.part_file) << c.id;
    EXPECT_EQ(choice.print_not_in_library,
              c.fallback ? std::string(c.id).substr(0, std::string(c.id).find('.')) : std::string())
        << c.id;
  }
}

TEST(PlainMouldTest, ThePrintSuffixRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"3068bpb0001", "3068b"},
      {"3626CPR0001", "3626c"},
      {"973pat", "973"},
      {"3001pat0001", "3001"},
      {"3039p05", "3039"},
      {"973p0a.dat", "973"},
      {"4865pb001", "4865"},
      // No print: no mould, nor a p that ends the id, nor a suffix of other
      // characters, nor one after something other than a mould.
      {"3001", ""},
      {"3068b", ""},
      {"3068bp", ""},
      {"4592c02", ""},
      {"pb001", ""},
      {"x1234pb01", ""},
      {"3068bpb-1", ""},
      {"3068bcpb01", ""},
  };
  for (const auto& [id, mould] : cases) EXPECT_EQ(PlainMouldOf(id), mould) << id;
}

}  // namespace
}  // namespace quarvel
