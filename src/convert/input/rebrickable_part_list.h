// SPDX-License-Identifier: GPL-3.0-or-later
// Rebrickable's part list files: CSV with the header Part,Color,Quantity and
// optionally Is Spare, told by that header whatever the file's name.
#pragma once

#include <string>
#include <string_view>

#include "convert/input/rebrickable_lots.h"
#include "convert/input/xml_inventory.h"

namespace quarvel {

// Whether the file's first line (past a UTF-8 byte order mark) is a part
// list's header.
bool LooksLikeRebrickablePartList(std::string_view start);
// Whether the name ends in ".csv" in any letter case: a CSV file that is no
// part list is refused rather than read as a page without rows.
bool NamedAsCsv(std::string_view path);

// Reads the whole file. Throws InventoryFileError for a record whose fields
// do not match the header, or a quantity that is no count of bricks.
XmlInventory ReadRebrickablePartList(const ByteSource& read, const std::string& path, const RebrickableIds* ids,
                                     PartLibrary& library, bool extras);

}  // namespace quarvel
