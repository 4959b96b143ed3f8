// SPDX-License-Identifier: GPL-3.0-or-later
// Rebrickable's inputs without a database: the CSV reader, the colour rule
// against the real LDConfig.ldr, and part list files in whole runs.
#include <gtest/gtest.h>

#include <cstring>

#include "convert/conversion_run.h"
#include "convert/files/errors.h"
#include "convert/input/csv_reader.h"
#include "convert/input/rebrickable_colors.h"
#include "support/conversion_setup.h"

namespace quarvel {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Every record, fields joined by "|", records by "/", with their lines.
std::string Records(const std::string& text, std::string* lines = nullptr) {
  std::string_view rest = text;
  // Three bytes at a time, so that quotes and line ends fall across refills.
  CsvReader reader(
      [&](char* data, std::size_t capacity) {
        const std::size_t n = std::min({capacity, rest.size(), std::size_t{3}});
        std::memcpy(data, rest.data(), n);
        rest.remove_prefix(n);
        return n;
      },
      "t.csv");
  std::vector<std::string> fields;
  std::string out;
  while (reader.Next(&fields)) {
    if (!out.empty()) out += "/";
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "|" : "") + fields[i];
    if (lines) *lines += std::to_string(reader.Line()) + " ";
  }
  return out;
}

TEST(CsvReaderTest, SplitsQuotedFieldsAndCountsTheLinesTheyCross) {
  const std::pair<std::string, std::string> cases[] = {
      {"a,b,c\n1,2,3\n", "a|b|c/1|2|3"},
      {"a,b\r\n1,2\r\n", "a|b/1|2"},
      {"a,\"b, c\",\"say \"\"hi\"\"\"\n", "a|b, c|say \"hi\""},
      {"a,,\n", "a||"},
      {"last,without,end", "last|without|end"},
      {"\n\na\n\n", "a"},
      {"\"\"\n", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Records(text), expected) << text;
  std::string lines;
  EXPECT_EQ(Records("h\n\"two\nlines\",x\nnext\n", &lines), "h/two\nlines|x/next");
  EXPECT_EQ(lines, "1 2 4 ");
}

TEST(CsvReaderTest, RefusesBrokenQuotesWithTheRecordsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"h\nok\n\"never closed\n", "a quoted field not closed at line 3"},
      {"h\n\"a\"b,c\n", "text after a quoted field at line 2"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      Records(text);
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::MalformedCsv);
      EXPECT_EQ(std::string(e.what()), expected);
      EXPECT_EQ(e.File(), "t.csv");
    }
  }
}

// The rule against the real LDConfig.ldr: Rebrickable's values for these
// colours, with the LDraw code each comes out as.
TEST(RebrickableColorTest, SameCodeOnlyWhereNameAndValueAgreeElseTheNearestOfItsTranslucency) {
  struct Case {
    RebrickableColor color;
    int code;  // -1: no colour
    bool approximate;
  };
  const Case cases[] = {
      {{0, "Black", "05131D", false}, 0, false},
      {{1, "Blue", "0055BF", false}, 1, false},
      {{4, "Red", "C91A09", false}, 4, false},
      {{15, "White", "FFFFFF", false}, 15, false},
      {{47, "Trans-Clear", "FCFCFC", true}, 47, false},
      {{71, "Light Bluish Gray", "A0A5A9", false}, 71, false},
      {{72, "Dark Bluish Gray", "6C6E68", false}, 72, false},
      {{191, "Bright Light Orange", "F8BB3D", false}, 191, false},
      // Same code, other name: the value decides, as an approximation.
      {{5, "Not Dark Pink", "D3359D", false}, 5, true},
      // Same name and code, a value far off: not taken on trust.
      {{4, "Red", "00FF00", false}, 186, true},
      // No such LDraw code: the nearest opaque colour, never a rubber one.
      {{1103, "Pearl Titanium", "3E3C39", false}, 87, true},
      // A translucent colour stays translucent however near an opaque one is.
      {{99001, "Trans-Black-ish", "1B2A34", true}, 10375, true},
      {{-1, "[Unknown]", "0033B2", false}, -1, false},
      {{9999, "[No Color/Any Color]", "05131D", false}, -1, false},
      {{12, "No value", "", false}, -1, false},
  };
  for (const Case& c : cases) {
    const ColorChoice choice = ChooseLdrawColor(c.color);
    const std::string what = std::to_string(c.color.id) + " " + c.color.name;
    if (c.code < 0) {
      EXPECT_EQ(choice.ldraw, nullptr) << what;
      continue;
    }
    ASSERT_NE(choice.ldraw, nullptr) << what;
    EXPECT_EQ(choice.ldraw->code, c.code) << what << " -> " << choice.ldraw->name;
    EXPECT_EQ(choice.approximate, c.approximate) << what;
  }
}

class PartListRunTest : public ::testing::Test, public testing::ConversionSetup {
 protected:
  PartListRunTest() {
    parts.LoadPartsIndex(std::string(QUARVEL_FIXTURES_DIR) + "/interop/parts.lst", RealFileSystem());
  }
};

TEST_F(PartListRunTest, APartListIsToldByItsHeaderWhateverItsNameAndItsSparesAreExtras) {
  const std::string list = ReadBytes(std::string(QUARVEL_FIXTURES_DIR) + "/rebrickable/part-list.csv");
  WriteBytes(dir / "list.lst", list);
  EXPECT_EQ(DetectedDialect(dir / "list.lst"), "Rebrickable");
  const ConversionSummary plain = ConversionSetup::Run(dir / "list.lst");
  EXPECT_EQ(plain.total_pieces, 4);  // the spare is not placed
  const std::string report = Output("list.txt");
  EXPECT_NE(report.find("EXTRA ITEMS NOT PLACED = 1 lot, 1 piece"), std::string::npos) << report;
  // Without a database no colour id is known.
  EXPECT_NE(report.find("Rebrickable color 1234: 1 lot placed in LDraw color 16"), std::string::npos) << report;
  options.place_extras = true;
  EXPECT_EQ(ConversionSetup::Run(dir / "list.lst").total_pieces, 5);
  EXPECT_EQ(Output("list.txt").find("EXTRA ITEMS NOT PLACED"), std::string::npos);
}

TEST_F(PartListRunTest, OtherCsvFilesAndBadRecordsFailWithNothingWritten) {
  const std::pair<std::string, std::string> cases[] = {
      {"set_num,name\n9120-1,Police Station\n",
       "Not a Rebrickable part list (Part,Color,Quantity): its first line is 'set_num,name' at line 1"},
      {"Part,Color,Quantity\n3001,4,2\n3003,4\n", "2 fields where the header has 3 at line 3"},
      {"Part,Color,Quantity\n3001,4,2,1\n", "4 fields where the header has 3 at line 2"},
      {"Part,Color,Quantity\n3001,4,two\n", "'two' is not a valid integer value at line 2"},
      {"Part,Color,Quantity\n3001,4,-2\n", "Negative Quantity '-2' at line 2"},
  };
  for (const auto& [text, expected] : cases) {
    WriteBytes(dir / "set.csv", text);
    try {
      ConversionSetup::Run(dir / "set.csv");
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), expected);
      EXPECT_EQ(e.File(), dir / "set.csv");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "set.ldr")) << text;
  }
}

}  // namespace
}  // namespace quarvel
