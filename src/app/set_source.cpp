// SPDX-License-Identifier: GPL-3.0-or-later
// A set's minifigures and sub-sets that the database has no parts for are
// a section of the report of their own, so that nothing goes unsaid.
#include "set_source.h"

#include <utility>

#include "convert/input/rebrickable_lots.h"
#include "convert/input/row_source.h"

namespace quarvel {

std::string SetPagePath(const std::string& folder, const std::string& number) {
  const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
  const bool bare = folder.empty() || folder.back() == '/' || folder.back() == '\\';
  return folder + (bare ? "" : std::string(1, separator)) + number;
}

SourceOpener SetSource(std::shared_ptr<const CatalogueSet> set, const RebrickableIds& ids, bool extras) {
  return [set = std::move(set), &ids, extras](PartLibrary& library) {
    XmlInventory inventory = MakeRebrickableInventory(set->lots, &ids, library, extras);
    inventory.notes.sections.push_back({"MINIFIGURES AND SUB-SETS WITHOUT PARTS", set->unexpanded});
    return InventoryRowSource(std::move(inventory), set->name);
  };
}

}  // namespace quarvel
