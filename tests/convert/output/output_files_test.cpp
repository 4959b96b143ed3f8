// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of report, piece list and model lines.
#include "convert/output/output_files.h"

#include <gtest/gtest.h>

#include <random>

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

std::string Trimmed(const std::string& line) { return std::string(text::TrimControls(line)); }

TEST(OutputFilesTest, ReportLineColumns) {
  const std::string line = FormatReportLine({"2", "3001.DAT", "Red", "Brick 2 x 4"}, "4");
  ASSERT_EQ(line.size(), 300u);
  EXPECT_EQ(Trimmed(line), "3001.DAT            2       4       Red                           Brick 2 x 4");

  // Too long for 300 columns: the line grows and nothing is cut.
  const std::string description(300, 'd');
  const std::string wide = FormatReportLine({"1", "X.DAT", "Red", description}, "4");
  EXPECT_EQ(wide.size(), 66 + description.size());
  EXPECT_EQ(wide.substr(66), description);
}

// A page's field longer than its column pushes the later columns right, one
// blank after it; a field that just fills its column touches the next one,
// as the design wrote it, and the columns after a push stay pushed.
TEST(OutputFilesTest, LongFieldsOfPagesPushLaterColumnsAndFullOnesTouch) {
  struct Case {
    InventoryRow row;
    std::string code;
    std::string line;
  };
  const std::string color44(44, 'c');
  const Case cases[] = {
      {{"123456789", "3001.DAT", "Red", "Brick"},
       "4",
       "3001.DAT            123456789 4       Red                           Brick"},
      {{"12345678", "3001.DAT", "Red", "Brick"},
       "4",
       "3001.DAT            123456784       Red                           Brick"},
      {{"7", "3001VERYLONGPARTNAME3X.DAT", "Red", "Brick"},
       "4",
       "3001VERYLONGPARTNAME3X.DAT 7       4       Red                           Brick"},
      {{"7", "ABCDEFGHIJKLMNOPQRST", "Red", "Brick"},
       "4",
       "ABCDEFGHIJKLMNOPQRST7       4       Red                           Brick"},
      {{"7", "3001.DAT", color44, "Brick"}, "4", "3001.DAT            7       4       " + color44 + " Brick"},
      {{"7", "3001.DAT", "Red", "Brick"},
       "123456789",
       "3001.DAT            7       123456789 Red" + std::string(27, ' ') + "Brick"},
  };
  for (const Case& c : cases) EXPECT_EQ(Trimmed(FormatReportLine(c.row, c.code)), c.line) << c.line;
}

// An inventory file's long id pushes the columns after it right, one blank
// after it, instead of being overwritten; short fields keep their columns.
TEST(OutputFilesTest, LongFieldsOfInventoryFilesPushLaterColumns) {
  const auto line = [](const std::string& part, const std::string& color) {
    return Trimmed(FormatReportLine({"7", part, color, "Brick"}, "4", LongFields::PushOn));
  };
  EXPECT_EQ(line("3001.DAT", "Red"), "3001.DAT            7       4       Red                           Brick");
  EXPECT_EQ(line("ABCDEFGHIJKLMNOPQRSTUV.DAT", "Red"),
            "ABCDEFGHIJKLMNOPQRSTUV.DAT 7       4       Red                           Brick");
  EXPECT_EQ(line("3001.DAT", std::string(31, 'c')),
            "3001.DAT            7       4       " + std::string(31, 'c') + " Brick");
}

TEST(OutputFilesTest, MissingMarks) {
  const std::pair<InventoryRow, std::string> cases[] = {
      {{"1", "99999.DAT", "Blue", "Mystery Plate"},
       "99999.DAT ********* 1 ***** 1 ***** Blue ************************ Mystery Plate"},
      // The last run of blanks reaches column 67: column 66 becomes a star.
      {{"1", "99999.DAT", "Blue", ""}, "99999.DAT ********* 1 ***** 1 ***** Blue *************************"},
      // Runs shorter than three blanks stay; stars of a field count as blanks.
      {{"12345678", "ABCDEFGHIJKLMNOPQR", "**", "d"},
       "ABCDEFGHIJKLMNOPQR  12345678************************************* d"},
  };
  for (const auto& [row, marked] : cases) {
    std::string line = FormatReportLine(row, row.part_file == "99999.DAT" ? "1" : "**");
    MarkMissing(line);
    EXPECT_EQ(Trimmed(line), marked);
  }
}

// Against the rule column by column, over lines of blanks, stars and
// letters of every length up to past the columns looked at.
TEST(OutputFilesTest, MissingMarksFollowTheRuleOnEveryLine) {
  std::mt19937 random(7);
  const auto blank = [](char c) { return c == ' ' || c == '*'; };
  for (int n = 0; n < 3000; ++n) {
    std::string line(random() % 80, ' ');
    for (char& c : line) c = " **x "[random() % 5];
    std::string expected = line;
    const std::size_t end = std::min<std::size_t>(line.size(), 67);
    for (std::size_t i = 1; i + 1 < end; ++i) {
      if (blank(line[i - 1]) && blank(line[i]) && blank(line[i + 1])) expected[i] = '*';
    }
    MarkMissing(line);
    ASSERT_EQ(line, expected) << n;
  }
}

TEST(OutputFilesTest, ModelLinesWithEmptyAndNegativeValues) {
  EXPECT_EQ(ModelPieceLine({400, 0, -12, "4"}, "3001.DAT"), "1 4 400 0 -12 1 0 0 0 1 0 0 0 1 3001.DAT");
  EXPECT_EQ(ModelPieceLine({1, 2, 3, ""}, "A.DAT"), "1  1 2 3 1 0 0 0 1 0 0 0 1 A.DAT");
  EXPECT_EQ(ModelMissingLine({"1", "99999.DAT", "Blue", "Mystery Plate"}, "1"),
            "0 99999.DAT Blue (1)   Mystery Plate   missing");
  EXPECT_EQ(ModelMissingLine({"1", "X.DAT", "Red", ""}, ""), "0 X.DAT Red ()      missing");
}

// A file's lines in memory, each ended by LF.
struct Lines final : LineWriter {
  explicit Lines(std::string* text) : text(text) {}
  void WriteLine(std::string_view line) override { (*text += line) += '\n'; }
  void Close() override {}
  void Place() override {}
  std::string* text;
};

// The run hands every row in one reused object: a row's lines are those of
// the row as it is now, found or missing.
TEST(OutputFilesTest, PiecesOfSuccessiveRowsInOneRowObject) {
  std::string model, pieces, report;
  ConversionOutputs outputs;
  outputs.model_file = std::make_unique<Lines>(&model);
  outputs.piece_list_file = std::make_unique<Lines>(&pieces);
  outputs.report_file = std::make_unique<Lines>(&report);
  ColorTable colors;
  colors.FillColorTable();
  RandomSource random;
  PiecePlacer placer(colors, random);
  PlacementOptions options;
  options.axis_x = options.axis_z = {AxisMode::Increment, 1};
  options.axis_y = {AxisMode::Increment, 0};
  PiecePlacement placement;
  InventoryRow row{"2", "3001.DAT", "Red", "Brick 2 x 4"};
  outputs.EmitRow(row, 2, true, false, {}, placer, options, placement);
  row = {"1", "99999.DAT", "Blue", "Mystery Plate"};
  outputs.EmitRow(row, 1, false, false, {}, placer, options, placement);
  EXPECT_EQ(model,
            "1 4 1 0 1 1 0 0 0 1 0 0 0 1 3001.DAT\n1 4 2 0 2 1 0 0 0 1 0 0 0 1 3001.DAT\n"
            "0 99999.DAT Blue (1)   Mystery Plate   missing\n");
  EXPECT_EQ(report,
            "3001.DAT            2       4       Red                           Brick 2 x 4\n"
            "3001.DAT            2       4       Red                           Brick 2 x 4\n"
            "99999.DAT ********* 1 ***** 1 ***** Blue ************************ Mystery Plate\n");
  EXPECT_EQ(pieces,
            "3001.DAT            2       4       Red                           Brick 2 x 4\n"
            "3001.DAT            2       4       Red                           Brick 2 x 4\n"
            "99999.DAT           1       1       Blue                          Mystery Plate\n");
  EXPECT_EQ(outputs.MissingCount(), 1);

  // The same row object changed between rows gives the changed lines.
  model.clear();
  outputs.EmitRow(row, 1, false, false, {}, placer, options, placement);
  row.description = "Other";
  outputs.EmitRow(row, 1, false, false, {}, placer, options, placement);
  EXPECT_EQ(model, "0 99999.DAT Blue (1)   Mystery Plate   missing\n0 99999.DAT Blue (1)   Other   missing\n");
}

// A row's pieces written at once give every file the lines, and the placer
// the draws, of the same pieces one by one: found, missing, with a note,
// held for a tray, with and without favourites, and a row of no pieces.
TEST(OutputFilesTest, ARowAtOnceIsItsPiecesOneByOne) {
  struct Case {
    InventoryRow row;
    std::int64_t pieces;
    bool found;
    bool favorites;
    std::string note;
    bool hold;
  };
  const Case cases[] = {
      {{"3", "3001.DAT", "Red", "Brick 2 x 4"}, 3, true, true, "", false},
      {{"4", "99999.DAT", "Blue", "Mystery Plate"}, 4, false, true, "", false},
      {{"2", "3068B.DAT", "Red", "Tile"}, 2, true, false, "moved to 3068", false},
      {{"2", "3001.DAT", "Green", "Brick 2 x 4", "2"}, 2, true, true, "", true},
      {{"0", "3001.DAT", "Red", "Brick 2 x 4"}, 0, true, true, "", false},
  };
  ColorTable colors;
  colors.FillColorTable();
  PlacementOptions options;
  options.axis_y = {AxisMode::Increment, 8};
  RandomSource one_random, all_random;
  one_random.Seed(5);
  all_random.Seed(5);
  PiecePlacer one_placer(colors, one_random), all_placer(colors, all_random);
  std::string one[4], all[4];
  ConversionOutputs one_by_one, at_once;
  const auto open = [](ConversionOutputs& outputs, std::string* text) {
    outputs.model_file = std::make_unique<Lines>(&text[0]);
    outputs.piece_list_file = std::make_unique<Lines>(&text[1]);
    outputs.report_file = std::make_unique<Lines>(&text[2]);
    outputs.favorites_file = std::make_unique<Lines>(&text[3]);
  };
  open(one_by_one, one);
  open(at_once, all);
  PiecePlacement one_placement, all_placement;
  for (const Case& c : cases) {
    one_by_one.hold_model_pieces = at_once.hold_model_pieces = c.hold;
    for (std::int64_t i = 0; i < c.pieces; ++i) {
      one_by_one.EmitRow(c.row, 1, c.found, c.favorites, c.note, one_placer, options, one_placement);
    }
    at_once.EmitRow(c.row, c.pieces, c.found, c.favorites, c.note, all_placer, options, all_placement);
  }
  one_by_one.WriteRunEnd("Set", 13, 5);
  at_once.WriteRunEnd("Set", 13, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i], one[i]) << i;
  EXPECT_EQ(at_once.MissingCount(), 4);
  ASSERT_EQ(at_once.held_pieces.size(), 2u);
  EXPECT_EQ(at_once.held_pieces[1].color_code, "2");
  EXPECT_EQ(all_placer.sum_y, one_placer.sum_y);
  EXPECT_EQ(all_random.Draw(1000), one_random.Draw(1000));
}

// The report's header titles stand over the columns of the part lines.
TEST(OutputFilesTest, HeaderTitlesStandOverTheirColumns) {
  const std::string header = kReportHeader;
  EXPECT_EQ(header, "PART NAME           QTY     NUMC    COLOR                         DESCRIPTION      ");
  const std::string line = FormatReportLine({"2", "3001.DAT", "Red", "Brick 2 x 4"}, "4");
  const std::pair<const char*, const char*> columns[] = {
      {"PART NAME", "3001.DAT"}, {"QTY", "2"}, {"NUMC", "4"}, {"COLOR", "Red"}, {"DESCRIPTION", "Brick"}};
  for (const auto& [title, value] : columns) EXPECT_EQ(header.find(title), line.find(value)) << title;
  EXPECT_EQ(kReportSeparator, std::string(117, '-'));
}

}  // namespace
}  // namespace quarvel
