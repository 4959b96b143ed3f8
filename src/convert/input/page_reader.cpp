// SPDX-License-Identifier: GPL-3.0-or-later
// The cuts of the two page dialects.
#include "convert/input/page_reader.h"

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

using text::Contains;
using text::CutBefore;
using text::CutThrough;
using text::Remove;
using text::TakeBefore;

// Cuts titles and part rows out of saved page lines by searching for fixed markup. The dialect,
// chosen once from the first line, selects the cuts for the rest of the page. A Mozilla row sits
// on one line, while an Explorer row also takes lines from the shared reader.
constexpr std::string_view kMozillaTitleTag = "<h2 id=\"settitle\">";

std::string MozillaTitle(const std::string& line) {
  const auto s = static_cast<std::int64_t>(text::Pos(kMozillaTitleTag, line));
  const auto e = static_cast<std::int64_t>(text::Pos("</h2>", line));
  // Positions count from 1 and 0 means not found, so a missing end tag gives an empty title. With
  // the 18-character tag opening the line and Car after it, s is 1, e is 22, first is 19 and last
  // is 21.
  const std::int64_t first = s + static_cast<std::int64_t>(kMozillaTitleTag.size());
  const std::int64_t last = e - 1;
  const auto size = static_cast<std::int64_t>(line.size());
  if (last < first || first > size) return {};
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Every cut of this dialect deletes from the front, so the row is cut from a
// view of the line without copying it.
bool MatchMozillaRow(std::string_view line, InventoryRow* row) {
  if (!Contains(line, "/inv/parts/")) return false;
  // The first four characters go unchecked; each later cut starts where the last one stopped, so
  // the fields must be taken in page order.
  text::DeleteFront(line, 4);
  row->quantity = TakeBefore(line, "</td>");
  CutThrough(line, "</td>");
  CutThrough(line, "inv/parts/");
  row->part_file = TakeBefore(line, "\"") + ".DAT";
  text::UpperAscii(row->part_file);
  CutThrough(line, "<td>");
  row->color_name = TakeBefore(line, "</td>");
  CutThrough(line, "</td>");
  CutThrough(line, "<td>");
  row->description = TakeBefore(line, "</td>");
  return true;
}

void CleanExplorerCell(std::string& cell) {
  CutBefore(cell, "<TD>");
  Remove(cell, "<TD>");
  Remove(cell, "</TD>");
}

bool MatchExplorerRow(const std::string& line, LineReader& page, InventoryRow* row) {
  if (!Contains(line, "bgColor")) return false;
  std::string cells[4];
  for (auto& cell : cells) page.ReadLine(&cell);
  // Tested before any cell is moved out, so a rejected group leaves row untouched.
  if (!Contains(cells[1], "/inv/parts/")) return false;
  for (auto& cell : cells) CleanExplorerCell(cell);
  std::string& part = cells[1];
  CutBefore(part, "/parts/");
  Remove(part, "</A>");
  // The part number is the link's text, not its address as in the Mozilla dialect.
  CutThrough(part, ">");
  part += ".DAT";
  text::UpperAscii(part);
  row->quantity = std::move(cells[0]);
  row->part_file = std::move(part);
  row->color_name = std::move(cells[2]);
  row->description = std::move(cells[3]);
  return true;
}

}  // namespace

std::string DetectPageDialect(const std::string& first_line) {
  return Contains(first_line, "DOCTYPE") ? kExplorerDialect : kMozillaDialect;
}

bool MatchTitleLine(std::string& line, const std::string& dialect, std::string* title) {
  if (!Contains(line, "settitle")) return false;
  if (dialect == kExplorerDialect) {
    CutThrough(line, ">");
    const auto p = static_cast<std::int64_t>(text::Pos("<", line));
    // Without a following tag, the rest of the line is the title.
    if (p > 0) line.erase(static_cast<std::size_t>(p - 1));
    *title = line;
  } else {
    *title = MozillaTitle(line);
  }
  return true;
}

bool MatchPartRow(const std::string& line, const std::string& dialect, LineReader& page, InventoryRow* row) {
  return dialect == kExplorerDialect ? MatchExplorerRow(line, page, row) : MatchMozillaRow(line, row);
}

}  // namespace quarvel
