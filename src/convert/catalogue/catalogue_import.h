// SPDX-License-Identifier: GPL-3.0-or-later
// Rebrickable's CSV downloads imported into one SQLite database, built
// beside the old one and renamed over it only once complete.
#pragma once

#include <cstdint>
#include <string>

namespace quarvel {

// Told as the import goes; any exception it throws ends the import with the
// old database kept.
class ImportProgress {
 public:
  virtual ~ImportProgress() = default;
  virtual void FileStarted(const std::string& name, std::int64_t size) = 0;
  // Every few thousand rows: the rows so far and how far into the file.
  virtual void Advanced(std::int64_t rows, std::int64_t offset) = 0;
  virtual void FileDone(std::int64_t rows) = 0;
};

struct ImportCounts {
  std::int64_t files = 0;
  std::int64_t rows = 0;
};

// Reads NAME.csv.gz, else NAME.csv, of each Rebrickable table from folder
// (sets, inventories, inventory_parts, colors and parts must be there;
// minifigs, inventory_minifigs, inventory_sets, part_relationships and
// elements may be) into a new database, then puts it at database_path.
// Throws InventoryFileError (MalformedCsv) naming the file and line of a
// malformed record, InOutError for a file that cannot be read, Error
// (CatalogueFailed) when the database cannot be written; database_path is
// then as it was.
ImportCounts ImportRebrickable(const std::string& folder, const std::string& database_path, ImportProgress* progress);

}  // namespace quarvel
