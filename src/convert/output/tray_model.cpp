// SPDX-License-Identifier: GPL-3.0-or-later
// Tray lines: "0 // <colour> (<code>)", the group's piece lines, "0 STEP".
#include "convert/output/tray_model.h"

#include <charconv>
#include <set>

#include "convert/placement/tray_layout.h"

namespace quarvel {

// Turns the pieces held back during a run into model lines grouped by colour. WriteTrayModel looks
// up each piece's shape and colour order, hands the whole list to LayOutTray and writes the groups
// in the order they come back, using ColorNumber for both colour lookups. The problem lines it
// returns are the input of WriteDefaultBoxNotes.
std::int32_t ColorNumber(const std::string& code) {
  std::string_view text = code;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
  // The whole text has to parse: "12a" stops at the a and "4294967296" overflows 32 bits, so both
  // give kMainColorCode.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return kMainColorCode;
  return static_cast<std::int32_t>(value);
}

std::vector<std::string> WriteTrayModel(LineWriter& model, const std::vector<ConversionOutputs::HeldPiece>& pieces,
                                        LdrawLibrary& library) {
  std::vector<TrayPiece> tray;
  tray.reserve(pieces.size());
  std::vector<std::string> problems;
  std::set<std::string> told;
  for (const auto& piece : pieces) {
    const PartShape& shape = library.geometry.Shape(piece.part_file);
    // The insert lets a part through once, so ten pieces of one part with a problem give one line.
    if (!shape.problem.empty() && told.insert(piece.part_file).second) {
      problems.push_back(piece.part_file + ": " + shape.problem);
    }
    tray.push_back({piece.color_code, library.colors.OrderOf(ColorNumber(piece.color_code)), shape.category,
                    piece.part_file, shape.box});
  }
  for (const TrayGroup& group : LayOutTray(tray)) {
    std::string name = library.colors.ColorOf(ColorNumber(group.color_code)).name;
    for (char& c : name) {
      if (c == '_') c = ' ';
    }
    model.WriteLine("0 // " + name + " (" + group.color_code + ")");
    for (const TrayPlace& place : group.places) {
      const PiecePlacement placement{place.x, place.y, place.z, group.color_code};
      // place.piece is an index into tray, so tray has to keep its order until the last group is
      // written.
      model.WriteLine(ModelPieceLine(placement, tray[place.piece].part_file));
    }
    model.WriteLine("0 STEP");
  }
  return problems;
}

void WriteDefaultBoxNotes(LineWriter& report, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  report.WriteLine("PARTS PLACED AT A DEFAULT SIZE = " + std::to_string(problems.size()));
  for (const std::string& line : problems) report.WriteLine(line);
  report.WriteLine(kReportSeparator);
}

}  // namespace quarvel
