// SPDX-License-Identifier: GPL-3.0-or-later
// Lots given by Rebrickable's part numbers and colour ids (a part list file
// or a set of the imported database) made into rows with LDraw part files
// and colours, and the report's notes on how each was chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/input/part_choice.h"
#include "convert/input/rebrickable_colors.h"
#include "convert/input/xml_inventory.h"
#include "convert/library/part_library.h"

namespace quarvel {

inline constexpr const char* kRebrickableFormat = "Rebrickable";

struct RebrickableLot {
  std::string part;
  std::string color;  // Rebrickable's colour id, as text
  std::int64_t quantity = 0;
  bool spare = false;
  std::string from;  // empty for the set's own parts, else "minifigure fig-000001 Name" and the like
};

// What Rebrickable's own tables say of its ids; the imported database
// answers, and without one nothing is known.
class RebrickableIds {
 public:
  virtual ~RebrickableIds() = default;
  virtual std::optional<RebrickableColor> Color(std::string_view id) const = 0;
  // The moulds a print is a print of (part_relationships' rel_type P).
  virtual std::vector<std::string> PrintParents(std::string_view part) const = 0;
  virtual std::string PartName(std::string_view part) const = 0;
};

// The rows in lot order. Spares are extras: placed only when extras is set,
// else listed with the lots left out. ids may be null.
XmlInventory MakeRebrickableInventory(const std::vector<RebrickableLot>& lots, const RebrickableIds* ids,
                                      PartLibrary& library, bool extras);

}  // namespace quarvel
