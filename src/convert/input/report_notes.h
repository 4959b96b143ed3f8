// SPDX-License-Identifier: GPL-3.0-or-later
// What an input found that the model cannot show or shows otherwise: colours
// the BrickLink table lacks, lots that are no parts, lots of the sections a
// set keeps apart from its model, prints placed as their plain mould,
// listed at the end of the report.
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
  // A lot of a section the model leaves out: extras unless asked for,
  // alternates, counterparts, lots the file excludes.
  struct LeftOut {
    std::string type;  // the item type letter
    std::string id;
    std::int64_t quantity = 0;
    std::string color_code;  // LDraw's, or the type letter for an item that is no part
    std::string color_name;
    std::string name;
    std::string match_id;  // an alternate's
  };
  struct PrintFallback {
    std::string id;         // the printed id as the file gave it
    std::string part_file;  // the plain mould placed
  };
  std::vector<UnmappedColor> unmapped_colors;
  std::vector<Item> not_placed;
  std::vector<LeftOut> extras;
  std::vector<LeftOut> alternates;
  std::vector<LeftOut> counterparts;
  std::vector<LeftOut> excluded;
  std::vector<PrintFallback> print_fallbacks;
  // Further lists an input keeps of its own (Rebrickable's approximated
  // colours, the parts of minifigures and sub-sets), each printed as its
  // heading with its count, then its lines.
  struct Section {
    std::string heading;
    std::vector<std::string> lines;
  };
  std::vector<Section> sections;
};

}  // namespace quarvel
