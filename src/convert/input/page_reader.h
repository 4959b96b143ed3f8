// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a saved inventory page: its dialect, its title lines and its part
// rows, by plain text cuts that fit the markup of the two dialects of saved
// page. No HTML is parsed; nothing is trimmed or decoded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "convert/files/text_file.h"
#include "convert/files/text_ops.h"

namespace quarvel {

inline constexpr const char* kMozillaDialect = "Mozilla";
inline constexpr const char* kExplorerDialect = "Explorer";

// One part row of a page. part_file is the part number followed by ".DAT",
// upper-cased (a to z only).
struct InventoryRow {
  std::string quantity;
  std::string part_file;
  std::string color_name;
  std::string description;
  // Set by inputs that name the LDraw colour code themselves (inventory
  // files); a page's row leaves it empty and its colour name decides.
  std::optional<std::string> color_code = std::nullopt;

  bool operator==(const InventoryRow&) const = default;
};

// No field of a real inventory comes near this, while a page line may be
// 64 MB (saved scripts and pictures): a longer field is refused, "Field
// longer than 64 KB", rather than copied into every piece's lines.
inline constexpr std::size_t kLongestField = std::size_t{64} << 10;

// "Explorer" when the page's first line holds "DOCTYPE", else "Mozilla".
std::string DetectPageDialect(std::string_view first_line);

// The rest of MatchTitleLine and MatchPartRow below, for a line that holds
// the marker they look for first: most lines hold neither, and are told so
// in line, without a call.
void TakeTitle(std::string_view& line, std::string_view dialect, std::string* title);
void TakeMozillaRow(std::string_view line, InventoryRow* row);
bool TakeExplorerRow(LineReader& page, InventoryRow* row);

// Whether line is a title line; if so *title receives the title. In the
// Explorer dialect a title line is replaced by its title text, a part of it.
inline bool MatchTitleLine(std::string_view& line, std::string_view dialect, std::string* title) {
  if (!text::Contains(line, "settitle")) return false;
  TakeTitle(line, dialect, title);
  return true;
}

// Whether line gives a part row; if so *row receives it, reusing the room
// of its fields. In the Explorer dialect a line that starts a row makes
// this read the next four lines of page, used up whether or not they make a
// row, and *row may then be written to even when they do not. line is not
// looked at once page has been read.
inline bool MatchPartRow(std::string_view line, std::string_view dialect, LineReader& page, InventoryRow* row) {
  if (dialect == kExplorerDialect) return text::Contains(line, "bgColor") && TakeExplorerRow(page, row);
  if (!text::Contains(line, "/inv/parts/")) return false;
  TakeMozillaRow(line, row);
  return true;
}

}  // namespace quarvel
