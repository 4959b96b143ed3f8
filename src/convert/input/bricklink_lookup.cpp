// SPDX-License-Identifier: GPL-3.0-or-later
// Lookups into the generated BrickLink tables.
#include <algorithm>
#include <cstring>

#include "convert/input/bricklink_tables.h"

namespace quarvel {

// Both lookups are binary searches, so they depend on the tables staying sorted by the same
// comparison used here.
std::optional<BrickLinkColor> FindBrickLinkColor(int bricklink_id) {
  const auto colors = BrickLinkColors();
  const auto it = std::lower_bound(colors.begin(), colors.end(), bricklink_id,
                                   [](const BrickLinkColor& c, int id) { return c.brick_link_id < id; });
  // The search stops at the first id not below the wanted one: with ids 1, 2 and 5, looking for 3
  // lands on 5.
  if (it == colors.end() || it->brick_link_id != bricklink_id) return std::nullopt;
  return *it;
}

std::vector<std::string> LdrawNamesForBrickLinkItem(std::string_view item_id) {
  std::string key(item_id);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const auto parts = BrickLinkParts();
  // Compares text byte by byte, not as numbers, so "10" sorts before "9".
  auto it = std::lower_bound(parts.begin(), parts.end(), key,
                             [](const BrickLinkPart& p, const std::string& k) { return p.brick_link_id < k; });
  std::vector<std::string> names;
  // Equal ids are adjacent, and walking forward keeps the table's order of preference.
  for (; it != parts.end() && it->brick_link_id == key; ++it) names.emplace_back(it->ldraw_name);
  return names;
}

}  // namespace quarvel
