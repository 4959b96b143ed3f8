// SPDX-License-Identifier: GPL-3.0-or-later
// A help page as plain text, for a window that cannot show HTML: headings,
// paragraphs and list items on lines of their own, entities decoded.
#pragma once

#include <string>
#include <string_view>

namespace quarvel::window_logic {

// The text of an HTML page (UTF-8 in, UTF-8 out), lines ended by "\n": the
// head, styles and scripts left out, a heading underlined, a list item
// begun with "- ", a link to another site followed by its address, and a
// picture by its description in brackets.
std::string PlainTextOfHtml(std::string_view html);

}  // namespace quarvel::window_logic
