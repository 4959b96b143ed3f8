// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups into the generated BrickLink tables.
#include <algorithm>
#include <cstring>

#include "convert/input/bricklink_tables.h"

namespace quarvel {

std::optional<TBrickLinkColor> FindBrickLinkColor(int bricklink_id) {
  const auto colors = BrickLinkColors();
  const auto it = std::lower_bound(colors.begin(), colors.end(), bricklink_id,
                                   [](const TBrickLinkColor& c, int id) { return c.BrickLinkId < id; });
  if (it == colors.end() || it->BrickLinkId != bricklink_id) return std::nullopt;
  return *it;
}

std::vector<std::string> LdrawNamesForBrickLinkItem(std::string_view item_id) {
  std::string key(item_id);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const auto parts = BrickLinkParts();
  auto it = std::lower_bound(parts.begin(), parts.end(), key,
                             [](const TBrickLinkPart& p, const std::string& k) { return p.BrickLinkId < k; });
  std::vector<std::string> names;
  for (; it != parts.end() && it->BrickLinkId == key; ++it) names.emplace_back(it->LdrawName);
  return names;
}

}  // namespace quarvel
