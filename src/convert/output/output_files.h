// SPDX-License-Identifier: GPL-3.0-or-later
// Every line of the four files a conversion writes: the LDraw model, the
// piece list, the report and the favourites file, and the order in which a
// placed piece writes its lines across them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/input/page_reader.h"
#include "convert/input/report_notes.h"
#include "convert/library/parts_index.h"
#include "convert/placement/piece_placement.h"
#include "convert/files/text_file.h"

namespace quarvel {

inline constexpr std::size_t kReportWidth = 300;
inline constexpr const char* kReportHeader =
    "PART NAME           QTY     NUMC    COLOR                         DESCRIPTION      ";
extern const std::string kReportSeparator;  // 117 minus signs

// What a field longer than its column does to the fields after it.
// Either way a pushed field has one blank before it and nothing is overwritten.
enum class LongFields {
  // A page's rows: only a field longer than its column moves the later
  // columns right; one that just fills it touches the next field, as the
  // design's files have it.
  PushLonger,
  PushOn,  // an inventory file's: a field that fills its column moves them too
};

// The report line of a piece before trimming: 300 blanks with the fields
// copied in at columns 1, 21, 29, 37 and 67, each whole, later columns
// pushed right past a long field. A field that reaches past column 300
// makes the line longer instead of being cut.
std::string FormatReportLine(const InventoryRow& row, const std::string& color_code,
                             LongFields long_fields = LongFields::PushLonger);

// Stars for a missing piece: each of columns 2 to 66 whose neighbours and
// itself are blanks or stars becomes a star.
void MarkMissing(std::string& line);

// "1 <code> <x> <y> <z> 1 0 0 0 1 0 0 0 1 <part file>"
std::string ModelPieceLine(const PiecePlacement& placement, const std::string& part_file);

// "0 <part file> <colour> (<code>)   <description>   missing"
std::string ModelMissingLine(const InventoryRow& row, const std::string& color_code);

// The output side of one run. The run opens the files and assigns them.
class ConversionOutputs {
 public:
  std::unique_ptr<LineWriter> model_file;
  std::unique_ptr<LineWriter> piece_list_file;
  std::unique_ptr<LineWriter> report_file;
  std::unique_ptr<LineWriter> favorites_file;

  void WriteFavoritesHeader();
  void WriteTitleHeaders(const std::string& title, const std::string& model_name, const std::string& author);
  // The pieces of one row, each placed by placer after the one before (as
  // a PlaceNext call each would place them); the lines the pieces share are
  // made once and written all together. A found part's note ("moved to
  // NEW", "unofficial"), when not empty, follows its report line after
  // three blanks.
  void EmitRow(const InventoryRow& row, std::int64_t pieces, bool found, bool create_favorites, const std::string& note,
               PiecePlacer& placer, const PlacementOptions& options, PiecePlacement& placement);
  void WriteRunEnd(const std::string& last_title, std::int64_t total_pieces, std::int64_t different_parts);
  // After the run end: one block each for unmapped colours, prints placed
  // as their mould, items that are no parts, and the lots of each section
  // left out (extras, alternates, counterparts, excluded lots), each only
  // when it has lines, and a count of the pieces left out when any were.
  void WriteReportNotes(const ReportNotes& notes);

  std::int64_t MissingCount() const { return missing_count_; }

  // When set, the model line of a found piece is not written but kept in
  // held_pieces, for a layout that needs every piece before the first.
  struct HeldPiece {
    std::string part_file;
    std::string color_code;
  };
  bool hold_model_pieces = false;
  std::vector<HeldPiece> held_pieces;

 private:
  // The piece list, report and missing model lines of a row's pieces.
  void MakeRowLines(const InventoryRow& row, const std::string& color_code, bool found, const std::string& note);
  void NoteMissing(const InventoryRow& row, std::size_t pieces);

  std::int64_t missing_count_ = 0;
  // The run's missing names, each cut as an index entry is (to 20 bytes) and
  // kept as a length byte and its bytes after the number of pieces in a row
  // that have it (a size_t), apart from the index that every run of a batch
  // reads: a page of thousands of missing pieces stays small.
  std::string missing_names_;
  // Lines of the current row's pieces.
  std::string report_line_;
  std::string piece_list_line_;
  std::string report_line_out_;
  // The lines written, views of the buffers above.
  std::string_view piece_list_text_;
  std::string_view report_text_;
  std::string missing_line_;
};

}  // namespace quarvel
