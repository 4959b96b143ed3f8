// SPDX-License-Identifier: GPL-3.0-or-later
// One row per Rebrickable file; the headers are those of its downloads.
#include "convert/catalogue/catalogue_schema.h"

namespace quarvel {
namespace {

// Describes each table once for the whole import: the name is both the download's base name and
// the SQL table, the layout gives the columns to create and to look for in the CSV header, and the
// index SQL runs after all the rows are in. Column names must therefore match the header text
// exactly. Five tables are required; the other five are created empty when their download is
// absent.
constexpr CatalogueTable kTables[] = {
    {"colors", true, "id:i,name:t,rgb:t,is_trans:b", "CREATE INDEX colors_id ON colors(id);"},
    {"sets", true, "set_num:t,name:t,year:i,num_parts:i", "CREATE INDEX sets_number ON sets(set_num);"},
    {"minifigs", false, "fig_num:t,name:t,num_parts:i", "CREATE INDEX minifigs_number ON minifigs(fig_num);"},
    {"inventories", true, "id:i,version:i,set_num:t", "CREATE INDEX inventories_set ON inventories(set_num, version);"},
    {"inventory_parts", true, "inventory_id:i,part_num:t,color_id:i,quantity:i,is_spare:b",
     "CREATE INDEX inventory_parts_inventory ON inventory_parts(inventory_id);"},
    {"inventory_minifigs", false, "inventory_id:i,fig_num:t,quantity:i",
     "CREATE INDEX inventory_minifigs_inventory ON inventory_minifigs(inventory_id);"},
    {"inventory_sets", false, "inventory_id:i,set_num:t,quantity:i",
     "CREATE INDEX inventory_sets_inventory ON inventory_sets(inventory_id);"},
    {"parts", true, "part_num:t,name:t", "CREATE INDEX parts_number ON parts(part_num);"},
    {"part_relationships", false, "rel_type:t,child_part_num:t,parent_part_num:t",
     "CREATE INDEX part_relationships_child ON part_relationships(child_part_num, rel_type);"},
    {"elements", false, "element_id:t,part_num:t,color_id:i", ""},
};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const CatalogueTable> CatalogueTables() { return kTables; }

}  // namespace quarvel
