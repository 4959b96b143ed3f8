// SPDX-License-Identifier: GPL-3.0-or-later
// A build without SQLite or zlib: every use of the database says so.
#include "convert/catalogue/catalogue.h"
#include "convert/catalogue/catalogue_import.h"
#include "convert/catalogue/sqlite_database.h"
#include "convert/files/errors.h"

namespace quarvel {

// Gives the importer and the catalogue bodies that need no library. Importing and constructing a
// Catalogue both throw CatalogueUnsupported, so no Catalogue object comes to exist and its other
// members, with their empty results, serve only to complete the class for the linker. The
// SqliteDatabase destructor is defined because Catalogue's unique_ptr member needs it.
SqliteDatabase::~SqliteDatabase() = default;

ImportCounts ImportRebrickable(const std::string&, const std::string&, ImportProgress*) {
  throw Error(ErrorKind::CatalogueUnsupported);
}

Catalogue::Catalogue(const std::string&) { throw Error(ErrorKind::CatalogueUnsupported); }
Catalogue::~Catalogue() = default;
CatalogueInfo Catalogue::Info() { return {}; }
CatalogueSet Catalogue::FindSet(std::string_view, std::optional<std::int64_t>) { return {}; }
std::vector<SetName> Catalogue::MatchingSets(std::string_view, std::size_t) { return {}; }
std::optional<RebrickableColor> Catalogue::Color(std::string_view) const { return std::nullopt; }
std::vector<std::string> Catalogue::PrintParents(std::string_view) const { return {}; }
std::string Catalogue::PartName(std::string_view) const { return {}; }

}  // namespace quarvel
