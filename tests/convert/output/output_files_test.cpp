// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of report, piece list and model lines.
#include "convert/output/output_files.h"

#include <gtest/gtest.h>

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

TEST(OutputFilesTest, ModelLinesWithEmptyAndNegativeValues) {
  EXPECT_EQ(ModelPieceLine({400, 0, -12, "4"}, "3001.DAT"), "1 4 400 0 -12 1 0 0 0 1 0 0 0 1 3001.DAT");
  EXPECT_EQ(ModelPieceLine({1, 2, 3, ""}, "A.DAT"), "1  1 2 3 1 0 0 0 1 0 0 0 1 A.DAT");
  EXPECT_EQ(ModelMissingLine({"1", "99999.DAT", "Blue", "Mystery Plate"}, "1"),
            "0 99999.DAT Blue (1)   Mystery Plate   missing");
  EXPECT_EQ(ModelMissingLine({"1", "X.DAT", "Red", ""}, ""), "0 X.DAT Red ()      missing");
}

// The run hands every row in one reused object: after NewRow a piece's
// lines are those of the row as it is now, found or missing.
TEST(OutputFilesTest, PiecesOfSuccessiveRowsInOneRowObject) {
  struct Lines final : LineWriter {
    explicit Lines(std::string* text) : text(text) {}
    void WriteLine(std::string_view line) override { (*text += line) += '\n'; }
    void Close() override {}
    void Place() override {}
    std::string* text;
  };
  std::string model, pieces, report;
  ConversionOutputs outputs;
  outputs.model_file = std::make_unique<Lines>(&model);
  outputs.piece_list_file = std::make_unique<Lines>(&pieces);
  outputs.report_file = std::make_unique<Lines>(&report);
  InventoryRow row{"2", "3001.DAT", "Red", "Brick 2 x 4"};
  outputs.NewRow();
  outputs.EmitPiece(row, {1, 0, 1, "4"}, true, false);
  outputs.EmitPiece(row, {2, 0, 2, "4"}, true, false);
  row = {"1", "99999.DAT", "Blue", "Mystery Plate"};
  outputs.NewRow();
  outputs.EmitPiece(row, {3, 0, 3, "1"}, false, false);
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

  // A caller that never calls NewRow gets each piece's lines made afresh.
  model.clear();
  ConversionOutputs plain;
  plain.model_file = std::make_unique<Lines>(&model);
  plain.piece_list_file = std::make_unique<Lines>(&pieces);
  plain.report_file = std::make_unique<Lines>(&report);
  plain.EmitPiece(row, {3, 0, 3, "1"}, false, false);
  row.description = "Other";
  plain.EmitPiece(row, {4, 0, 4, "1"}, false, false);
  EXPECT_EQ(model, "0 99999.DAT Blue (1)   Mystery Plate   missing\n0 99999.DAT Blue (1)   Other   missing\n");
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
