// SPDX-License-Identifier: GPL-3.0-or-later
// Part numbers through the same chain as BrickLink ids, then a print's
// mould; colour ids through the colour rule.
#include "convert/input/rebrickable_lots.h"

#include <algorithm>
#include <map>

#include "convert/input/report_notes.h"

namespace quarvel {
namespace {

// Turns Rebrickable lots into inventory rows with LDraw part files and colours, and gathers what
// the report says of those choices. MakeRebrickableInventory passes every lot through one
// LotMaker, whose maps remember the colour decided for an id and the mould placed for a print.
// Spares go to the notes instead of the rows unless extras are wanted. The maker's notes are taken
// only after the last lot, since its counts and moulds grow with each row made.
struct ChosenColor {
  std::string code;
  std::string name;
};

class LotMaker {
 public:
  LotMaker(const RebrickableIds* ids, PartLibrary& library) : ids_(ids), library_(library), parts_(library) {}

  // Spares that end up left out pass through here too, so their colours and moulds also show in
  // the notes.
  InventoryRow Row(const RebrickableLot& lot) {
    InventoryRow row;
    row.quantity = std::to_string(lot.quantity);
    row.part_file = PartFile(lot.part);
    const ChosenColor color = Color(lot.color);
    row.color_code = color.code;
    row.color_name = color.name;
    if (ids_) row.description = ids_->PartName(lot.part);
    return row;
  }

  void AddNotes(ReportNotes& notes) {
    ReportNotes::Section approximated{"REBRICKABLE COLORS APPROXIMATED", {}};
    ReportNotes::Section unmapped{"REBRICKABLE COLORS NOT MAPPED", {}};
    // The map is ordered by id as text, so "10" comes before "2". A colour matched by its own id
    // gets no line in either list.
    for (const auto& [id, note] : colors_) {
      if (!note.mapped) {
        unmapped.lines.push_back("Rebrickable color " + id + ": " + std::to_string(note.unmapped_lots) +
                                 (note.unmapped_lots == 1 ? " lot" : " lots") + " placed in LDraw color " +
                                 kUnmappedColorCode);
      } else if (note.approximate) {
        approximated.lines.push_back("Rebrickable color " + id + " " + note.rebrickable_name +
                                     ": placed in the nearest LDraw color, " + note.chosen.code + " " +
                                     note.chosen.name);
      }
    }
    // Both sections are handed over even when they have no lines.
    notes.sections.push_back(std::move(approximated));
    notes.sections.push_back(std::move(unmapped));
    for (const auto& [print, mould] : moulds_) notes.print_fallbacks.push_back({print, mould});
  }

 private:
  struct ColorNote {
    ChosenColor chosen;
    std::string rebrickable_name;
    bool mapped = false;
    bool approximate = false;
    std::int64_t unmapped_lots = 0;
  };

  // The BrickLink ids' chain, whose last step takes a print's mould by its
  // number's pattern; failing that, the moulds Rebrickable names for it.
  std::string PartFile(const std::string& part) {
    const PartChoice& own = parts_.Choose(part);
    if (!own.print_not_in_library.empty()) moulds_[part] = own.part_file;
    // A file the library has is final. Without ids there are no parents to try, so a file it lacks
    // is kept as well.
    if (library_.Has(own.part_file) || !ids_) return own.part_file;
    for (const std::string& parent : ids_->PrintParents(part)) {
      const PartChoice& mould = parts_.Choose(parent);
      if (library_.Has(mould.part_file)) {
        // The first parent whose file the library has wins, and its file replaces a mould noted
        // above for the same print.
        moulds_[part] = mould.part_file;
        return mould.part_file;
      }
    }
    // No parent helped: the row keeps the file first chosen, though the library lacks it.
    return own.part_file;
  }

  // Each id is decided on its first lot and stored; later lots take the stored choice without
  // asking the colour rule again.
  ChosenColor Color(const std::string& id) {
    auto known = colors_.find(id);
    if (known == colors_.end()) {
      ColorNote note;
      const std::optional<RebrickableColor> color = ids_ ? ids_->Color(id) : std::nullopt;
      // No ids, an id they do not know and a colour that names none all give an empty choice, and
      // so end in the unmapped branch.
      const ColorChoice choice = color ? ChooseLdrawColor(*color) : ColorChoice{};
      if (choice.ldraw) {
        note.chosen = {std::to_string(choice.ldraw->code), choice.ldraw->name};
        note.mapped = true;
        note.approximate = choice.approximate;
        note.rebrickable_name = color->name;
      } else {
        note.chosen = {kUnmappedColorCode, "Rebrickable color " + id};
      }
      known = colors_.emplace(id, std::move(note)).first;
    }
    // Kept outside the branch above so that every lot counts, not only the first: three lots of an
    // unmapped id are reported as "3 lots", whatever their quantities.
    if (!known->second.mapped) ++known->second.unmapped_lots;
    return known->second.chosen;
  }

  const RebrickableIds* ids_;
  PartLibrary& library_;
  PartChooser parts_;
  std::map<std::string, ColorNote> colors_;
  std::map<std::string, std::string> moulds_;
};

std::string LotLine(const RebrickableLot& lot, const InventoryRow& row) {
  return std::to_string(lot.quantity) + " x " + lot.part + " in " + row.color_name;
}

}  // namespace

XmlInventory MakeRebrickableInventory(const std::vector<RebrickableLot>& lots, const RebrickableIds* ids,
                                      PartLibrary& library, bool extras) {
  XmlInventory inventory;
  inventory.format = kRebrickableFormat;
  LotMaker maker(ids, library);
  ReportNotes::Section origins{"PARTS FROM MINIFIGURES AND SUB-SETS", {}};
  for (const RebrickableLot& lot : lots) {
    InventoryRow row = maker.Row(lot);
    if (!lot.from.empty()) {
      // Written before the spare test, so a spare that is left out is still listed, as in "2 x
      // 3001 in Black (spare) from minifigure fig-000001 Name".
      origins.lines.push_back(LotLine(lot, row) + (lot.spare ? " (spare)" : "") + " from " + lot.from);
    }
    // Spares are the extras: listed with the lots left out unless asked for.
    if (lot.spare && !extras) {
      inventory.notes.extras.push_back({"P",
                                        lot.part,
                                        lot.quantity,
                                        row.color_code.value_or(kUnmappedColorCode),
                                        row.color_name,
                                        row.description,
                                        {}});
      continue;
    }
    // Moved only here, as the steps above still read the row.
    inventory.rows.push_back(std::move(row));
  }
  maker.AddNotes(inventory.notes);
  inventory.notes.sections.push_back(std::move(origins));
  return inventory;
}

}  // namespace quarvel
