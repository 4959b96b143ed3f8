// SPDX-License-Identifier: GPL-3.0-or-later
// The database's tables: for each Rebrickable file, the columns kept, their
// kinds, and the indexes the lookups need (made after the load).
#pragma once

#include <span>

namespace quarvel {

struct CatalogueTable {
  const char* name;  // the file's name less ".csv", and the table's
  bool required;
  // "column:kind,..." in the table's order, kind i (whole number),
  // b (true or false, stored 1 or 0) or t (text).
  const char* columns;
  const char* indexes;  // SQL run after the load, or ""
};

std::span<const CatalogueTable> CatalogueTables();

// Bumped when the tables change: a database of another version is refused.
inline constexpr int kCatalogueVersion = 1;

}  // namespace quarvel
