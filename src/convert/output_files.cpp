// Layout of the model, piece list, report and favourites lines.
#include "output_files.h"

#include "text_ops.h"

namespace quarvel {
namespace {


// Columns count from 1 as in the report's layout, so column 21 is index 20. The field replaces as
// many characters as it holds and leaves the rest of the line alone; an empty field changes
// nothing.
void CopyAt(std::string& line, std::size_t first_column, const std::string& field) {
  const std::size_t at = first_column - 1;
  // Growing first keeps the replaced range inside the line. A 290-character field at column 67
  // ends at 66 + 290 = 356, so a 300-character line grows to 356.
  if (at + field.size() > line.size()) line.resize(at + field.size(), ' ');
  line.replace(at, field.size(), field);
}

bool BlankOrStar(char c) { return c == ' ' || c == '*'; }

// The assign clears whatever the previous piece left in a reused buffer, including stars and extra
// length. The fields go in from left to right, so a 25-character part name loses its text from
// column 21 on to the quantity.
void FormatInto(std::string& line, const TInventoryRow& row, const std::string& color_code) {
  line.assign(kReportWidth, ' ');
  CopyAt(line, 1, row.PartFile);
  CopyAt(line, 21, row.Quantity);
  CopyAt(line, 29, color_code);
  CopyAt(line, 37, row.ColorName);
  CopyAt(line, 67, row.Description);
}

}  // namespace

const std::string kReportSeparator(117, '-');

std::string FormatReportLine(const TInventoryRow& row, const std::string& color_code) {
  std::string line;
  FormatInto(line, row, color_code);
  return line;
}

void MarkMissing(std::string& line) {
  // Stars count as blanks, so marking in place tests the same as testing
  // the unmarked line.
  for (std::size_t p = 2; p <= 66 && p < line.size(); ++p) {
    // Here p is the column counted from 1, so line[p - 1] is the column itself. With "3001.DAT" in
    // columns 1 to 8 and a quantity at 21, stars fill 10 to 19; 9 and 20 stay blank because each
    // touches text.
    if (BlankOrStar(line[p - 2]) && BlankOrStar(line[p - 1]) && BlankOrStar(line[p])) line[p - 1] = '*';
  }
}

std::string ModelPieceLine(const TPiecePlacement& placement, const std::string& part_file) {
  std::string line = "1 ";
  line += placement.ColorCode;
  line += ' ';
  line += std::to_string(placement.X);
  line += ' ';
  line += std::to_string(placement.Y);
  line += ' ';
  line += std::to_string(placement.Z);
  // These nine numbers are the identity matrix of an LDraw type 1 line, so the piece is placed
  // unrotated and unscaled.
  line += " 1 0 0 0 1 0 0 0 1 ";
  line += part_file;
  return line;
}

// A line starting with 0 is a comment or meta line in LDraw, so the missing piece is noted in the
// model without any geometry.
std::string ModelMissingLine(const TInventoryRow& row, const std::string& color_code) {
  std::string line;
  // The fixed texts add up to 2 + 1 + 2 + 4 + 10 = 19 characters, so 24 covers them and the
  // appends need no further allocation.
  line.reserve(row.PartFile.size() + row.ColorName.size() + color_code.size() + row.Description.size() + 24);
  for (std::string_view part : {std::string_view("0 "), std::string_view(row.PartFile), std::string_view(" "),
                                std::string_view(row.ColorName), std::string_view(" ("), std::string_view(color_code),
                                std::string_view(")   "), std::string_view(row.Description),
                                std::string_view("   missing")}) {
    line += part;
  }
  return line;
}

void TConversionOutputs::WriteFavoritesHeader() { FavoritesFile->WriteLine("[FAVORITES]"); }

void TConversionOutputs::WriteTitleHeaders(const std::string& title, const std::string& model_name,
                                           const std::string& author) {
  ModelFile->WriteLine("0 " + title);
  ModelFile->WriteLine("0 Name: " + model_name + ".ldr");
  ModelFile->WriteLine("0 Author: " + author);
  ModelFile->WriteLine("0 Unofficial Model");
  ModelFile->WriteLine("0 ROTATION CENTER 0 0 0 1 \"Custom\" ");
  ModelFile->WriteLine("0 ROTATION CONFIG 0 0");
  // The titles stand at columns 1, 21, 29, 37 and 67, the ones FormatInto uses; a moved column has
  // to change in both places.
  ReportFile->WriteLine(kReportHeader);
  ReportFile->WriteLine(kReportSeparator);
}

void TConversionOutputs::EmitPiece(const TInventoryRow& row, const TPiecePlacement& placement, bool found,
                                   bool create_favorites, const std::string& moved_to) {
  FormatInto(report_line_, row, placement.ColorCode);
  // Written before MarkMissing changes the shared buffer, so the piece list never shows the stars.
  PieceListFile->WriteLine(text::TrimControls(report_line_));
  if (found) {
    if (create_favorites) FavoritesFile->WriteLine(row.PartFile);
    ModelFile->WriteLine(ModelPieceLine(placement, row.PartFile));
    if (moved_to.empty()) {
      ReportFile->WriteLine(text::TrimControls(report_line_));
    } else {
      // The suffix is joined on after trimming, so it follows the trimmed text instead of standing
      // behind the padding.
      ReportFile->WriteLine(std::string(text::TrimControls(report_line_)) + "   moved to " + moved_to);
    }
  } else {
    MarkMissing(report_line_);
    ReportFile->WriteLine(text::TrimControls(report_line_));
    ModelFile->WriteLine(ModelMissingLine(row, placement.ColorCode));
    // Raised before storing because the missing list counts from 1: the first name goes to the
    // slot right after the index entries. Each missing piece adds a name, so a part missing twice
    // is listed twice. Reloading the index during a run would move where the list starts.
    ++missing_count_;
    parts_.StoreMissingPart(missing_count_, row.PartFile);
  }
}

void TConversionOutputs::WriteRunEnd(const std::string& last_title, std::int64_t total_pieces,
                                     std::int64_t different_parts) {
  ModelFile->WriteLine("0");
  ReportFile->WriteLine(kReportSeparator);
  ReportFile->WriteLine("MODEL NAME = " + last_title);
  ReportFile->WriteLine("TOTAL PIECES = " + std::to_string(total_pieces));
  ReportFile->WriteLine("DIFFERENT PARTS = " + std::to_string(different_parts));
  ReportFile->WriteLine("MISSING PARTS = " + std::to_string(missing_count_));
  ReportFile->WriteLine(kReportSeparator);
  // Reads back the names EmitPiece stored, in the order the pieces came and cut to 20 characters.
  // With none missing, the two separators follow each other directly.
  for (std::int64_t k = 1; k <= missing_count_; ++k) ReportFile->WriteLine(parts_.MissingPartAt(k));
  ReportFile->WriteLine(kReportSeparator);
}

void TConversionOutputs::WriteReportNotes(const TReportNotes& notes) {
  if (!notes.UnmappedColors.empty()) {
    ReportFile->WriteLine("BRICKLINK COLORS NOT MAPPED = " + std::to_string(notes.UnmappedColors.size()));
    for (const auto& color : notes.UnmappedColors) {
      ReportFile->WriteLine("BrickLink color " + color.BrickLinkId + ": " + std::to_string(color.Lots) +
                            (color.Lots == 1 ? " lot" : " lots") + " placed in LDraw color " + kUnmappedColorCode);
    }
    ReportFile->WriteLine(kReportSeparator);
  }
  if (!notes.NotPlaced.empty()) {
    ReportFile->WriteLine("ITEMS NOT PLACED = " + std::to_string(notes.NotPlaced.size()));
    // The report's columns: item, quantity, type letter, type, name.
    for (const auto& item : notes.NotPlaced) {
      // Borrows the piece layout: the id takes the part name's place, the type name the colour's,
      // and the type letter is passed as the colour code for column 29. The values are matched to
      // the row's members by position.
      const TInventoryRow row{item.Quantity, item.Id, item.TypeName, item.Name, std::nullopt};
      ReportFile->WriteLine(text::TrimControls(FormatReportLine(row, item.Type)));
    }
    ReportFile->WriteLine(kReportSeparator);
  }
}

}  // namespace quarvel
