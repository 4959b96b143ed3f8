// SPDX-License-Identifier: GPL-3.0-or-later
// Every lookup is an indexed query with bound parameters; the colours, a few
// hundred rows, are read once.
#include "convert/catalogue/catalogue.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "convert/catalogue/catalogue_schema.h"
#include "convert/catalogue/sqlite_database.h"
#include "convert/files/errors.h"
#include "convert/files/utf8_path.h"

namespace quarvel {
namespace {

// Minifigures in minifigures would be odd, sub-sets of sub-sets are real;
// a loop in the data must not run for ever.
constexpr int kDepthLimit = 8;

// Makes LIKE's wildcards match as plain characters, for a query that names the backslash as its
// ESCAPE: 50%_a becomes 50\%\_a.
std::string LikeEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The fewest single-byte insertions, deletions and replacements that turn a into b, worked out in
// one row instead of a whole table. After round i, row[j] is the distance between the first i
// bytes of a and the first j of b; 6080-1 and 6081-1 are 1 apart.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The previous round's value one column to the left, which the row itself no longer holds once
    // it is overwritten; above saves the next one in time.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

// The file is checked before it is opened, so that a missing one is reported as NoCatalogue, and
// the version before any table is read, since another version's tables may differ. The colours
// stay in colors_, which lets Color answer without a query.
Catalogue::Catalogue(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(PathFromUtf8(path), error)) {
    throw Error(ErrorKind::NoCatalogue, path);
  }
  db_ = std::make_unique<SqliteDatabase>(path, false);
  SqliteStatement version(*db_, "PRAGMA user_version;");
  if (!version.Step() || version.Integer(0) != kCatalogueVersion) {
    throw Error(ErrorKind::CatalogueFailed, path, "made by another version of the program: import it again");
  }
  SqliteStatement colors(*db_, "SELECT id, name, rgb, is_trans FROM colors;");
  while (colors.Step()) {
    colors_[colors.Integer(0)] = {colors.Integer(0), colors.Text(1), colors.Text(2), colors.Integer(3) != 0};
  }
}

Catalogue::~Catalogue() = default;

CatalogueInfo Catalogue::Info() {
  CatalogueInfo info;
  SqliteStatement imported(*db_, "SELECT value FROM facts WHERE key = 'imported';");
  if (imported.Step()) info.imported = imported.Text(0);
  SqliteStatement counts(*db_,
                         "SELECT (SELECT count(*) FROM sets), (SELECT count(*) FROM parts), "
                         "(SELECT count(*) FROM colors);");
  // A SELECT of counts without a FROM gives exactly one row, even when the tables are empty.
  counts.Step();
  info.sets = counts.Integer(0);
  info.parts = counts.Integer(1);
  info.colors = counts.Integer(2);
  SqliteStatement files(*db_, "SELECT name, date, rows FROM files ORDER BY rowid;");
  while (files.Step()) info.files.push_back({files.Text(0), files.Text(1), files.Integer(2)});
  return info;
}

// The id of the version asked for, or of the highest one when none is given; nothing when there is
// no such inventory.
std::optional<std::int64_t> Catalogue::Inventory(const std::string& number, std::optional<std::int64_t> version) {
  SqliteStatement find(*db_, version ? "SELECT id FROM inventories WHERE set_num = ?1 AND version = ?2;"
                                     : "SELECT id FROM inventories WHERE set_num = ?1 ORDER BY version DESC LIMIT 1;");
  find.Bind(1, number);
  // Bound only when there is a version, as the other statement has no second parameter.
  if (version) find.Bind(2, *version);
  if (!find.Step()) return std::nullopt;
  return find.Integer(0);
}

// Adds the inventory's parts to set.lots, then calls itself for each minifigure and sub-set
// inside. times is how often this inventory occurs in the whole set: with 2 of a sub-set that
// holds 3 of a minifigure with 4 of a part, times goes 1, 2, 6 and the lot counts 24. Lots are not
// merged; from tells where each belongs and is empty for the set's own parts.
void Catalogue::Expand(std::int64_t inventory, std::int64_t times, const std::string& from, int depth,
                       CatalogueSet& set) {
  SqliteStatement parts(*db_,
                        "SELECT part_num, color_id, quantity, is_spare FROM inventory_parts "
                        "WHERE inventory_id = ? ORDER BY rowid;");
  parts.Bind(1, inventory);
  while (parts.Step()) {
    set.lots.push_back(
        {parts.Text(0), std::to_string(parts.Integer(1)), parts.Integer(2) * times, parts.Integer(3) != 0, from});
  }
  // Minifigures first, then sub-sets, each in file order.
  SqliteStatement inner(*db_,
                        "SELECT 'minifigure', m.fig_num, m.quantity, coalesce(f.name, '') FROM inventory_minifigs m "
                        "LEFT JOIN minifigs f ON f.fig_num = m.fig_num WHERE m.inventory_id = ?1 "
                        "UNION ALL "
                        "SELECT 'sub-set', s.set_num, s.quantity, coalesce(t.name, '') FROM inventory_sets s "
                        "LEFT JOIN sets t ON t.set_num = s.set_num WHERE s.inventory_id = ?1;");
  // Both halves of the union use ?1, so one Bind serves them. The left joins keep an entry whose
  // name is not in the database, with an empty name.
  inner.Bind(1, inventory);
  struct Inner {
    std::string what;
    std::int64_t quantity;
  };
  // Read to the end before going deeper, so that this query is not half read while the inner ones
  // run.
  std::vector<std::pair<std::string, Inner>> found;
  while (inner.Step()) {
    const std::string what = inner.Text(0) + " " + inner.Text(1) + (inner.Text(3).empty() ? "" : " " + inner.Text(3));
    // Names nest from the inside out, as in "minifigure A in sub-set B".
    found.push_back({inner.Text(1), {from.empty() ? what : what + " in " + from, inner.Integer(2)}});
  }
  for (const auto& [number, item] : found) {
    // Inner items take their newest inventory, as the version asked for concerns the outer set
    // only. At the depth limit no inventory is looked up, so the item is listed as unexpanded and
    // a loop in the data ends there.
    const std::optional<std::int64_t> its = depth < kDepthLimit ? Inventory(number, std::nullopt) : std::nullopt;
    if (!its) {
      set.unexpanded.push_back(std::to_string(item.quantity * times) + " x " + item.what);
      continue;
    }
    Expand(*its, times * item.quantity, item.what, depth + 1, set);
  }
}

// The name is looked up first, so that an unknown number gets suggestions, while a known set
// without the wanted inventory gets a message of its own; both are UnknownSet.
CatalogueSet Catalogue::FindSet(std::string_view given, std::optional<std::int64_t> version) {
  CatalogueSet set;
  set.number = FullSetNumber(given);
  SqliteStatement name(*db_, "SELECT name FROM sets WHERE set_num = ?;");
  name.Bind(1, set.number);
  if (!name.Step()) throw Error(ErrorKind::UnknownSet, {}, set.number + Suggestions(set.number));
  set.name = name.Text(0);
  const std::optional<std::int64_t> inventory = Inventory(set.number, version);
  if (!inventory) {
    throw Error(ErrorKind::UnknownSet, {},
                set.number + (version ? " version " + std::to_string(*version) : std::string()) + " with an inventory");
  }
  // Read back because the caller may have given no version; the row exists, its id having just
  // come from this table.
  SqliteStatement which(*db_, "SELECT version FROM inventories WHERE id = ?;");
  which.Bind(1, *inventory);
  which.Step();
  set.version = which.Integer(0);
  Expand(*inventory, 1, {}, 0, set);
  return set;
}

// Text is matched at the start of a number but anywhere in a name. An empty text matches every
// set, up to limit.
std::vector<SetName> Catalogue::MatchingSets(std::string_view text, std::size_t limit) {
  SqliteStatement match(*db_,
                        "SELECT set_num, name FROM sets WHERE set_num LIKE ?1 || '%' ESCAPE '\\' "
                        "OR name LIKE '%' || ?1 || '%' ESCAPE '\\' ORDER BY set_num LIMIT ?2;");
  match.Bind(1, LikeEscaped(text));
  match.Bind(2, static_cast<std::int64_t>(limit));
  std::vector<SetName> sets;
  while (match.Step()) sets.push_back({match.Text(0), match.Text(1)});
  return sets;
}

// " (nearest: ...)": sets whose number starts as the given one's does or
// whose name holds it, else the five numbers the fewest edits away.
std::string Catalogue::Suggestions(const std::string& number) {
  constexpr std::size_t kShown = 5;
  // Without the part from the dash on, 6080-1 also finds 6080-2; a number with no dash is used
  // whole.
  const std::string base = number.substr(0, number.find('-'));
  std::vector<SetName> near = MatchingSets(base, kShown);
  if (near.empty()) {
    std::vector<std::pair<std::size_t, SetName>> ranked;
    // Reads and ranks every set, which is acceptable only because it happens on the way to an
    // error and after the cheaper search found nothing.
    SqliteStatement all(*db_, "SELECT set_num, name FROM sets;");
    while (all.Step()) {
      SetName set{all.Text(0), all.Text(1)};
      // Braces evaluate from left to right, so the distance is taken before set is moved from; as
      // plain function arguments the order would not be certain.
      ranked.push_back({EditDistance(set.number, number), std::move(set)});
    }
    const std::size_t shown = std::min(kShown, ranked.size());
    // Only the shown entries need sorting. Equal distances go by number, so that the same data
    // gives the same message.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end(),
                      [](const auto& a, const auto& b) {
                        return a.first != b.first ? a.first < b.first : a.second.number < b.second.number;
                      });
    for (std::size_t i = 0; i < shown; ++i) near.push_back(ranked[i].second);
  }
  if (near.empty()) return "";
  std::string text = " (nearest: ";
  for (std::size_t i = 0; i < near.size(); ++i) text += (i ? "; " : "") + near[i].number + " " + near[i].name;
  return text + ")";
}

// The whole id must be a number: an empty id, 12a or one with a leading space gives nothing, just
// as an unknown colour does.
std::optional<RebrickableColor> Catalogue::Color(std::string_view id) const {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  const auto it = colors_.find(value);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

// Only direct parents by relations of type P; a parent's own parents are not followed.
std::vector<std::string> Catalogue::PrintParents(std::string_view part) const {
  SqliteStatement parents(*db_,
                          "SELECT parent_part_num FROM part_relationships WHERE child_part_num = ? AND rel_type = 'P' "
                          "ORDER BY rowid;");
  parents.Bind(1, part);
  std::vector<std::string> found;
  while (parents.Step()) found.push_back(parents.Text(0));
  return found;
}

// Empty for an unknown part, which callers cannot tell from a part whose name is empty.
std::string Catalogue::PartName(std::string_view part) const {
  SqliteStatement name(*db_, "SELECT name FROM parts WHERE part_num = ?;");
  name.Bind(1, part);
  return name.Step() ? name.Text(0) : std::string();
}

}  // namespace quarvel
