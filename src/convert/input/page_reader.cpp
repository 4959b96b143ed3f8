// SPDX-License-Identifier: GPL-3.0-or-later
// The cuts of the two page dialects, made on views of the line with one
// search per cut; a field is copied once, into the row.
#include "convert/input/page_reader.h"

#include <algorithm>
#include <cstdint>

#include "convert/files/text_ops.h"

namespace quarvel {
namespace {

using text::Contains;
using text::Find;

constexpr std::size_t kAbsent = std::string_view::npos;
// Cuts titles and part rows out of saved page lines by searching for fixed markup. The dialect,
// chosen once from the first line, selects the cuts for the rest of the page. A Mozilla row sits
// on one line, while an Explorer row also takes lines from the shared reader.
constexpr std::string_view kMozillaTitleTag = "<h2 id=\"settitle\">";

// The cuts take their markers as literals, so that each search is
// compiled for its marker.

// The text before marker; empty when the marker is absent.
template <std::size_t N>
inline std::string_view Before(std::string_view s, const char (&marker)[N]) {
  const std::size_t at = Find(s, {marker, N - 1});
  return at == kAbsent ? std::string_view() : s.substr(0, at);
}

// Drops s up to and with marker and returns what came before it. An absent
// marker still drops its length less one, as the design's cut did.
template <std::size_t N>
inline std::string_view CutThrough(std::string_view& s, const char (&marker)[N]) {
  const std::size_t at = Find(s, {marker, N - 1});
  const std::string_view before = at == kAbsent ? std::string_view() : s.substr(0, at);
  s.remove_prefix(std::min(s.size(), at == kAbsent ? N - 2 : at + N - 1));
  return before;
}

// A field's new text in the room it has.
inline void Assign(std::string* field, std::string_view head, std::string_view tail = {}) {
  field->clear();
  field->append(head);
  if (!tail.empty()) field->append(tail);
}

inline void AssignPartFile(std::string* part_file, std::string_view head, std::string_view tail = {}) {
  Assign(part_file, head, tail);
  text::UpperAscii(*part_file);
  part_file->append(".DAT");
}

// The title sits from the character after the tag to the one before
// "</h2>", positions counted as if an absent marker stood at 0.
std::string_view MozillaTitle(std::string_view line) {
  const auto position = [&](std::string_view marker) {
    const std::size_t at = Find(line, marker);
    return at == kAbsent ? std::int64_t{0} : static_cast<std::int64_t>(at) + 1;
  };
  const std::int64_t first = position(kMozillaTitleTag) + static_cast<std::int64_t>(kMozillaTitleTag.size());
  const std::int64_t last = position("</h2>") - 1;
  if (last < first || first > static_cast<std::int64_t>(line.size())) return {};
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// A cell from its first "<TD>" on, without it, and without the first
// "</TD>" after that: the text either side of the "</TD>".
struct CellText {
  std::string_view head;
  std::string_view tail;
};

inline CellText CleanExplorerCell(std::string_view cell) {
  if (const std::size_t open = Find(cell, "<TD>"); open != kAbsent) cell.remove_prefix(open + 4);
  const std::size_t close = Find(cell, "</TD>");
  if (close == kAbsent) return {cell, {}};
  return {cell.substr(0, close), cell.substr(close + 5)};
}

inline void AssignCell(std::string* field, std::string_view cell) {
  const CellText text = CleanExplorerCell(cell);
  Assign(field, text.head, text.tail);
}

// The part cell, cleaned, from "/parts/" on, without its first "</A>" and
// then through the first ">" left.
void AssignPartCell(std::string* part_file, std::string_view cell) {
  const CellText text = CleanExplorerCell(cell);
  // Text after "</TD>" is rare, and a marker could run across the gap: the
  // two sides are joined first.
  std::string joined;
  std::string_view part = text.head;
  if (!text.tail.empty()) part = joined.assign(text.head).append(text.tail);
  if (const std::size_t parts = Find(part, "/parts/"); parts != kAbsent) part.remove_prefix(parts);
  const std::size_t link_end = Find(part, "</A>");
  std::string_view head = link_end == kAbsent ? part : part.substr(0, link_end);
  std::string_view tail = link_end == kAbsent ? std::string_view() : part.substr(link_end + 4);
  if (const std::size_t gt = head.find('>'); gt != kAbsent) {
    head.remove_prefix(gt + 1);
  } else if (const std::size_t tail_gt = tail.find('>'); tail_gt != kAbsent) {
    head = {};
    tail.remove_prefix(tail_gt + 1);
  }
  AssignPartFile(part_file, head, tail);
}

}  // namespace

void TakeMozillaRow(std::string_view line, InventoryRow* row) {
  line.remove_prefix(std::min<std::size_t>(line.size(), 4));
  Assign(&row->quantity, CutThrough(line, "</td>"));
  CutThrough(line, "inv/parts/");
  AssignPartFile(&row->part_file, Before(line, "\""));
  CutThrough(line, "<td>");
  Assign(&row->color_name, CutThrough(line, "</td>"));
  CutThrough(line, "<td>");
  Assign(&row->description, Before(line, "</td>"));
}

// Each cell is taken into the row as it is read: the reader's view of a line
// ends with the next read.
bool TakeExplorerRow(LineReader& page, InventoryRow* row) {
  AssignCell(&row->quantity, page.ReadLineView());
  const std::string_view part_cell = page.ReadLineView();
  const bool is_row = Contains(part_cell, "/inv/parts/");
  if (is_row) AssignPartCell(&row->part_file, part_cell);
  const std::string_view color_cell = page.ReadLineView();
  if (is_row) AssignCell(&row->color_name, color_cell);
  const std::string_view description_cell = page.ReadLineView();
  if (is_row) AssignCell(&row->description, description_cell);
  return is_row;
}

std::string DetectPageDialect(std::string_view first_line) {
  return Contains(first_line, "DOCTYPE") ? kExplorerDialect : kMozillaDialect;
}

void TakeTitle(std::string_view& line, std::string_view dialect, std::string* title) {
  if (dialect == kExplorerDialect) {
    CutThrough(line, ">");
    if (const std::size_t lt = line.find('<'); lt != kAbsent) line = line.substr(0, lt);
    Assign(title, line);
  } else {
    Assign(title, MozillaTitle(line));
  }
}

}  // namespace quarvel
