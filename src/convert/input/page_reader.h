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

// Whether line is a title line; if so *title receives the title. In the
// Explorer dialect a title line is replaced by its title text, a part of it.
bool MatchTitleLine(std::string_view& line, std::string_view dialect, std::string* title);
// The same on a line held in a string.
bool MatchTitleLine(std::string& line, std::string_view dialect, std::string* title);

// Whether line gives a part row; if so *row receives it, reusing the room
// of its fields. In the Explorer dialect a line that starts a row makes
// this read the next four lines of page, used up whether or not they make a
// row, and *row may then be written to even when they do not. line is not
// looked at once page has been read.
bool MatchPartRow(std::string_view line, std::string_view dialect, LineReader& page, InventoryRow* row);

}  // namespace quarvel
