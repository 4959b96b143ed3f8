// SPDX-License-Identifier: GPL-3.0-or-later
// BrickLink colour ids and item ids with their LDraw counterparts, from the
// table generated out of data/ldraw2bl.json, and the lookups into it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

struct BrickLinkColor {
  int brick_link_id;
  const char* ldraw_code;
  const char* ldraw_name;  // from LDConfig.ldr, underscores shown as blanks
};

struct BrickLinkPart {
  const char* brick_link_id;  // lower case
  const char* ldraw_name;     // lower case, without ".dat"
};

// Sorted by BrickLink id; one colour per id.
std::span<const BrickLinkColor> BrickLinkColors();
// Sorted by BrickLink id; an id with several LDraw names lists the preferred first.
std::span<const BrickLinkPart> BrickLinkParts();

std::optional<BrickLinkColor> FindBrickLinkColor(int bricklink_id);

// The LDraw names the table gives a BrickLink item id (any letter case), in
// order of preference; empty when it gives none.
std::vector<std::string> LdrawNamesForBrickLinkItem(std::string_view item_id);

}  // namespace quarvel
