// SPDX-License-Identifier: GPL-3.0-or-later
// The header decides each column's place; the rest goes to the lots.
#include "convert/input/rebrickable_part_list.h"

#include <vector>

#include "convert/files/integer_text.h"
#include "convert/input/csv_reader.h"

namespace quarvel {
namespace {

// Recognises a Rebrickable part list by its first line and reads its records into lots, which
// MakeRebrickableInventory turns into rows. The two steps look at the header separately: the test
// splits the raw start of the file itself, while the reading takes the header from CsvReader and
// uses only its number of columns. Fields are then taken by position, so a file should have passed
// the test before it is read.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The header's names, lower case, blanks around them dropped.
std::vector<std::string> HeaderNames(std::string_view line) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    // With no comma left, npos as the length takes the rest of the line, the last name.
    std::string_view name = line.substr(start, comma == std::string_view::npos ? comma : comma - start);
    while (!name.empty() && (name.front() == ' ' || name.front() == '"')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"' || name.back() == '\r')) name.remove_suffix(1);
    names.push_back(Lower(name));
    if (comma == std::string_view::npos) return names;
    start = comma + 1;
  }
}

// The order of the names counts, not only their presence, because the reader takes fields by
// position.
bool IsPartListHeader(const std::vector<std::string>& names) {
  const std::vector<std::string> plain = {"part", "color", "quantity"};
  const std::vector<std::string> spares = {"part", "color", "quantity", "is spare"};
  return names == plain || names == spares;
}

std::int64_t Quantity(const std::string& text, const CsvReader& reader) {
  std::int64_t quantity = 0;
  try {
    quantity = ParseInteger(text);
  } catch (const IntegerConversionError& e) {
    throw InventoryFileError(ErrorKind::NotWholeNumber, e.Text(), reader.Line(), reader.Path());
  }
  // Zero passes; only counts below it are refused.
  if (quantity < 0) {
    throw InventoryFileError(ErrorKind::NegativeCount, "Quantity '" + text + "'", reader.Line(), reader.Path());
  }
  return quantity;
}

}  // namespace

bool LooksLikeRebrickablePartList(std::string_view start) {
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  // Without a line break find gives npos and the whole text is taken as the header.
  return IsPartListHeader(HeaderNames(start.substr(0, start.find('\n'))));
}

// The length is tested first, as size() - 4 would wrap round for a shorter path.
bool NamedAsCsv(std::string_view path) { return path.size() >= 4 && Lower(path.substr(path.size() - 4)) == ".csv"; }

XmlInventory ReadRebrickablePartList(const ByteSource& read, const std::string& path, const RebrickableIds* ids,
                                     PartLibrary& library, bool extras) {
  CsvReader reader(read, path);
  std::vector<std::string> fields;
  if (!reader.Next(&fields)) FailCsvRecord(reader, "no header");
  if (!fields.empty() && fields[0].starts_with(kByteOrderMark)) fields[0].erase(0, kByteOrderMark.size());
  const std::size_t columns = fields.size();
  std::vector<RebrickableLot> lots;
  while (reader.Next(&fields)) {
    // Also keeps the indexing below within the record.
    if (fields.size() != columns) {
      FailCsvRecord(reader, std::to_string(fields.size()) + " fields where the header has " + std::to_string(columns));
    }
    RebrickableLot lot;
    lot.part = fields[0];
    lot.color = fields[1];
    lot.quantity = Quantity(fields[2], reader);
    // The column count is tested first, as a record of three has no fields[3]. A value other than
    // "true", in any letter case, means no spare.
    lot.spare = columns == 4 && Lower(fields[3]) == "true";
    lots.push_back(std::move(lot));
  }
  return MakeRebrickableInventory(lots, ids, library, extras);
}

}  // namespace quarvel
