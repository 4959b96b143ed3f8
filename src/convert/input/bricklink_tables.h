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

struct TBrickLinkColor {
  int BrickLinkId;
  const char* LdrawCode;
  const char* LdrawName;  // from LDConfig.ldr, underscores shown as blanks
};

struct TBrickLinkPart {
  const char* BrickLinkId;  // lower case
  const char* LdrawName;    // lower case, without ".dat"
};

// Sorted by BrickLink id; one colour per id.
std::span<const TBrickLinkColor> BrickLinkColors();
// Sorted by BrickLink id; an id with several LDraw names lists the preferred first.
std::span<const TBrickLinkPart> BrickLinkParts();

std::optional<TBrickLinkColor> FindBrickLinkColor(int bricklink_id);

// The LDraw names the table gives a BrickLink item id (any letter case), in
// order of preference; empty when it gives none.
std::vector<std::string> LdrawNamesForBrickLinkItem(std::string_view item_id);

}  // namespace quarvel
