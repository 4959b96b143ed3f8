// SPDX-License-Identifier: GPL-3.0-or-later
// The imported Rebrickable database, read: what it holds, a set's parts
// with its minifigures and sub-sets expanded, and what it says of ids.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/input/rebrickable_lots.h"

namespace quarvel {

class SqliteDatabase;

struct CatalogueInfo {
  std::string imported;  // when, in UTC
  std::int64_t sets = 0, parts = 0, colors = 0;
  struct File {
    std::string name, date;
    std::int64_t rows = 0;
  };
  std::vector<File> files;
};

struct CatalogueSet {
  std::string number;  // "9120-1"
  std::string name;
  std::int64_t version = 0;
  std::vector<RebrickableLot> lots;     // the set's own, then its minifigures' and sub-sets', expanded
  std::vector<std::string> unexpanded;  // minifigures and sub-sets the database has no parts for
};

struct SetName {
  std::string number, name;
};

// "9120" means "9120-1"; anything else is taken as it is.
inline std::string FullSetNumber(std::string_view number) {
  std::string full(number);
  if (!full.empty() && full.find('-') == std::string::npos) full += "-1";
  return full;
}

class Catalogue final : public RebrickableIds {
 public:
  // Throws Error: NoCatalogue when there is no file at path, CatalogueFailed
  // when it is no database of this program.
  explicit Catalogue(const std::string& path);
  ~Catalogue() override;

  CatalogueInfo Info();
  // The set's inventory of the given version, else its latest. Throws Error
  // (UnknownSet) naming up to five nearest set numbers or names.
  CatalogueSet FindSet(std::string_view number, std::optional<std::int64_t> version);
  // Sets whose number starts with, or name holds, text (any letter case),
  // by number, at most limit.
  std::vector<SetName> MatchingSets(std::string_view text, std::size_t limit);

  std::optional<RebrickableColor> Color(std::string_view id) const override;
  std::vector<std::string> PrintParents(std::string_view part) const override;
  std::string PartName(std::string_view part) const override;

 private:
  std::optional<std::int64_t> Inventory(const std::string& number, std::optional<std::int64_t> version);
  void Expand(std::int64_t inventory, std::int64_t times, const std::string& from, int depth, CatalogueSet& set);
  std::string Suggestions(const std::string& number);

  std::unique_ptr<SqliteDatabase> db_;
  std::map<std::int64_t, RebrickableColor> colors_;
};

}  // namespace quarvel
