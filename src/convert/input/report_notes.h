// SPDX-License-Identifier: GPL-3.0-or-later
// What an input found that the model cannot show: colours the BrickLink table
// lacks and lots that are no parts, listed at the end of the report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

// The LDraw code of a lot whose BrickLink colour the table lacks: the main
// colour, which LDraw programs draw in the colour of the part's parent.
inline constexpr const char* kUnmappedColorCode = "16";

// What an inventory file held that the model cannot show, listed in the
// report after the missing parts. Pages have none.
struct ReportNotes {
  struct UnmappedColor {
    std::string brick_link_id;
    std::int64_t lots = 0;
  };
  struct Item {
    std::string type;  // the item type letter, "M" for a minifig
    std::string type_name;
    std::string id;
    std::string quantity;
    std::string name;
  };
  // Further lists an input keeps of its own (Rebrickable's approximated
  // colours, prints placed as their mould, spares, minifigure parts), each
  // printed as its heading with its count, then its lines.
  struct Section {
    std::string heading;
    std::vector<std::string> lines;
  };
  std::vector<UnmappedColor> unmapped_colors;
  std::vector<Item> not_placed;
  std::vector<Section> sections;
};

}  // namespace quarvel
