// SPDX-License-Identifier: GPL-3.0-or-later
// SQLite's way to load fast: one transaction, one prepared statement per
// table, indexes after the load, no journal on a file nobody reads yet.
#include "convert/catalogue/catalogue_import.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "convert/catalogue/catalogue_schema.h"
#include "convert/catalogue/compressed_file.h"
#include "convert/catalogue/sqlite_database.h"
#include "convert/files/utf8_path.h"
#include "convert/input/csv_reader.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Fills a fresh SQLite file from the CSV downloads in a folder, then renames it over the old
// database. ImportRebrickable owns the building file and removes it after a failure. Build walks
// the schema's tables inside one transaction and hands each download it finds to a TableLoader,
// which pulls text through CompressedFile into CsvReader, picks the kept fields by header name and
// binds them to one reused insert. The indexes, the import time and the version number go in after
// the rows, just before the commit.
struct Column {
  std::string name;
  char kind;
};

// A table's columns from its layout "name:t,count:i,flag:b" (text, integer,
// true or false).
std::vector<Column> Columns(const char* layout) {
  std::vector<Column> columns;
  std::string_view rest = layout;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    // The last two characters are the colon and the kind, so "id:i" gives the name "id" and the
    // kind 'i'. For the last item, comma is npos, substr takes all that remains, and rest is then
    // emptied to end the loop.
    columns.push_back({std::string(item.substr(0, item.size() - 2)), item.back()});
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return columns;
}

// Both 'i' and 'b' become INTEGER: colors gives "CREATE TABLE colors(id INTEGER, name TEXT, rgb
// TEXT, is_trans INTEGER);". The names come from the schema table, never from a CSV header.
std::string CreateSql(const CatalogueTable& table, const std::vector<Column>& columns) {
  std::string sql = std::string("CREATE TABLE ") + table.name + "(";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    sql += (i ? ", " : "") + columns[i].name + (columns[i].kind == 't' ? " TEXT" : " INTEGER");
  }
  return sql + ");";
}

// One placeholder per column, three giving "VALUES(?,?,?)". Values go in by position, so this must
// get the same column list as CreateSql.
std::string InsertSql(const CatalogueTable& table, const std::vector<Column>& columns) {
  std::string sql = std::string("INSERT INTO ") + table.name + " VALUES(";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += i ? ",?" : "?";
  return sql + ");";
}

std::string UtcText(std::time_t when) {
  std::tm parts{};
#ifdef _WIN32
  // The Windows function takes its two arguments in the opposite order to gmtime_r.
  gmtime_s(&parts, &when);
#else
  gmtime_r(&when, &parts);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
  return text;
}

std::string FileDate(const fs::path& path) {
  std::error_code error;
  const auto written = fs::last_write_time(path, error);
  // A date that cannot be read is stored blank and does not stop the import.
  if (error) return "";
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it becomes a time_t.
  const auto system = std::chrono::file_clock::to_sys(written);
  return UtcText(std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(system)));
}

// NAME.csv.gz, else NAME.csv; empty when neither is there.
std::string FindDownload(const std::string& folder, const std::string& name) {
  for (const char* ending : {".csv.gz", ".csv"}) {
    const fs::path path = PathFromUtf8(folder) / PathFromUtf8(name + ending);
    std::error_code error;
    if (fs::is_regular_file(path, error)) return Utf8FromPath(path);
  }
  return "";
}

class TableLoader {
 public:
  TableLoader(SqliteDatabase& db, const CatalogueTable& table, std::string path, ImportProgress* progress)
      : db_(db), table_(table), columns_(Columns(table.columns)), path_(std::move(path)), progress_(progress) {}

  std::int64_t Load() {
    db_.Execute(CreateSql(table_, columns_).c_str());
    // SQLite looks tables up when it prepares a statement, so the table must already exist here.
    SqliteStatement insert(db_, InsertSql(table_, columns_).c_str());
    CompressedFile file(path_);
    if (progress_) progress_->FileStarted(Utf8FromPath(PathFromUtf8(path_).filename()), file.Size());
    // The lambda holds file by reference, so file is declared first and outlives the reader.
    CsvReader reader([&](char* data, std::size_t capacity) { return file.Read(data, capacity); }, path_);
    std::vector<std::string> fields;
    std::int64_t rows = 0;
    try {
      if (!reader.Next(&fields)) FailCsvRecord(reader, "no header");
      // The next call to Next reuses fields, so the places and the width are taken from the header
      // now.
      const std::vector<std::size_t> places = Places(fields, reader);
      const std::size_t width = fields.size();
      while (reader.Next(&fields)) {
        // Equal width also keeps every index in places within the row.
        if (fields.size() != width) {
          FailCsvRecord(reader,
                        std::to_string(fields.size()) + " fields where the header has " + std::to_string(width));
        }
        for (std::size_t i = 0; i < columns_.size(); ++i)
          Bind(insert, static_cast<int>(i + 1), columns_[i], fields[places[i]], reader);
        insert.Run();
        // Reports after rows 8192, 16384 and so on; a table of 5000 rows gets only FileStarted and
        // FileDone.
        if (++rows % 8192 == 0 && progress_) progress_->Advanced(rows, file.Offset());
      }
    } catch (const CompressedDataError& e) {
      // The line after the last whole record is where the data stops.
      throw InventoryFileError(ErrorKind::MalformedCsv, e.Detail(), reader.Line() + 1, path_);
    }
    if (progress_) progress_->FileDone(rows);
    return rows;
  }

 private:
  // Where each kept column stands in the header.
  std::vector<std::size_t> Places(const std::vector<std::string>& header, const CsvReader& reader) const {
    std::vector<std::size_t> places;
    for (const Column& column : columns_) {
      // The download may order its columns freely and carry extra ones: kept columns id, name
      // against a header "name,rgb,id" give places 2, 0. Of repeated header names the first
      // counts.
      std::size_t at = 0;
      while (at < header.size() && header[at] != column.name) ++at;
      if (at == header.size()) FailCsvRecord(reader, "no column " + column.name + " in the header");
      places.push_back(at);
    }
    return places;
  }

  static void Bind(SqliteStatement& insert, int n, const Column& column, const std::string& text,
                   const CsvReader& reader) {
    if (column.kind == 't') return insert.Bind(n, text);
    if (column.kind == 'b') {
      if (text == "t" || text == "True" || text == "true") return insert.Bind(n, std::int64_t{1});
      if (text == "f" || text == "False" || text == "false") return insert.Bind(n, std::int64_t{0});
      FailCsvRecord(reader, column.name + " '" + text + "' is neither true nor false");
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12.0" parses as 12 but leaves end
    // short of the text and is refused. A number too large for 64 bits sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      FailCsvRecord(reader, column.name + " '" + text + "' is not a whole number");
    }
    insert.Bind(n, value);
  }

  SqliteDatabase& db_;
  const CatalogueTable& table_;
  std::vector<Column> columns_;
  std::string path_;
  ImportProgress* progress_;
};

void Build(const std::string& folder, const std::string& path, ImportProgress* progress, ImportCounts& counts) {
  // Declared before the statements and so destroyed after them: SQLite does not close a connection
  // that still has unfinalized statements.
  SqliteDatabase db(path, true);
  // No journal: nobody reads the file before it is renamed in, and a failed
  // import drops it. The one commit is flushed to the disk, so that a power
  // cut after the rename finds the whole database.
  db.Execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL; PRAGMA locking_mode=EXCLUSIVE; BEGIN;");
  db.Execute("CREATE TABLE files(name TEXT, date TEXT, rows INTEGER); CREATE TABLE facts(key TEXT, value TEXT);");
  SqliteStatement file_row(db, "INSERT INTO files VALUES(?,?,?);");
  for (const CatalogueTable& table : CatalogueTables()) {
    const std::string download = FindDownload(folder, table.name);
    if (download.empty()) {
      if (table.required) {
        throw InOutError(2, Utf8FromPath(PathFromUtf8(folder) / PathFromUtf8(std::string(table.name) + ".csv.gz")));
      }
      // The lookups read every table; an absent one is empty.
      db.Execute(CreateSql(table, Columns(table.columns)).c_str());
      continue;
    }
    const std::int64_t rows = TableLoader(db, table, download, progress).Load();
    file_row.Bind(1, Utf8FromPath(PathFromUtf8(download).filename()));
    file_row.Bind(2, FileDate(PathFromUtf8(download)));
    file_row.Bind(3, rows);
    file_row.Run();
    ++counts.files;
    counts.rows += rows;
  }
  for (const CatalogueTable& table : CatalogueTables()) {
    // An empty string means the table has no index, as with elements.
    if (*table.indexes) db.Execute(table.indexes);
  }
  SqliteStatement fact(db, "INSERT INTO facts VALUES(?,?);");
  fact.Bind(1, std::string_view("imported"));
  fact.Bind(2, UtcText(std::time(nullptr)));
  fact.Run();
  db.Execute(("PRAGMA user_version=" + std::to_string(kCatalogueVersion) + "; COMMIT;").c_str());
}

}  // namespace

ImportCounts ImportRebrickable(const std::string& folder, const std::string& database_path, ImportProgress* progress) {
  const fs::path target = PathFromUtf8(database_path);
  const fs::path building = PathFromUtf8(database_path + ".new");
  std::error_code error;
  // The error is ignored: a bare file name has an empty parent, and a folder that is really
  // lacking shows when the database is opened.
  fs::create_directories(target.parent_path(), error);
  // A file left by an interrupted run would already hold the tables, and CREATE TABLE would fail
  // on it.
  fs::remove(building, error);
  ImportCounts counts;
  try {
    Build(folder, Utf8FromPath(building), progress, counts);
    // Build has closed its connection by the time it returns, so a finished file is moved over the
    // target.
    fs::rename(building, target);
  } catch (const fs::filesystem_error& e) {
    fs::remove(building, error);
    throw Error(ErrorKind::CatalogueFailed, database_path, e.code().message());
  } catch (...) {
    // Errors from the reader, from SQLite or from the progress object pass on unchanged once the
    // partial file is gone.
    fs::remove(building, error);
    throw;
  }
  return counts;
}

}  // namespace quarvel
