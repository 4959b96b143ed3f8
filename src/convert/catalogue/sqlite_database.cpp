// SPDX-License-Identifier: GPL-3.0-or-later
// SQLite's failures become the program's Error, with SQLite's own words.
#include "convert/catalogue/sqlite_database.h"

#include "convert/catalogue/sqlite_functions.h"
#include "convert/files/errors.h"

namespace quarvel {

// Wraps a connection and its statements so that handles are released by destructors and failed
// calls end in Fail, which throws with the path and SQLite's message. A statement is prepared
// once, then bound, stepped and reset for each new set of values.
SqliteDatabase::SqliteDatabase(const std::string& path, bool create) : path_(path) {
  const int flags = create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  if (Sqlite().open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message. The text is copied
    // before the close, and the close is done here because a throwing constructor gets no
    // destructor call.
    const std::string words = db_ ? Sqlite().errmsg(db_) : "out of memory";
    Sqlite().close(db_);
    db_ = nullptr;
    throw Error(ErrorKind::CatalogueFailed, path, words);
  }
}

SqliteDatabase::~SqliteDatabase() { Sqlite().close(db_); }

void SqliteDatabase::Fail() const { throw Error(ErrorKind::CatalogueFailed, path_, Sqlite().errmsg(db_)); }

void SqliteDatabase::Execute(const char* sql) {
  if (Sqlite().exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db) {
  if (Sqlite().prepare_v2(db.Handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) db.Fail();
}

SqliteStatement::~SqliteStatement() { Sqlite().finalize(statement_); }

void SqliteStatement::Bind(int n, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before the step.
  if (Sqlite().bind_text(statement_, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    db_.Fail();
  }
}

void SqliteStatement::Bind(int n, std::int64_t value) {
  if (Sqlite().bind_int64(statement_, n, value) != SQLITE_OK) db_.Fail();
}

bool SqliteStatement::Step() {
  const int status = Sqlite().step(statement_);
  if (status == SQLITE_ROW) return true;
  if (status != SQLITE_DONE) db_.Fail();
  return false;
}

void SqliteStatement::Run() {
  Step();
  // SQLite refuses new bindings on a stepped statement until it is reset.
  Reset();
}

void SqliteStatement::Reset() {
  Sqlite().reset(statement_);
  // A reset alone keeps the old values; clearing turns them to NULL.
  Sqlite().clear_bindings(statement_);
}

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = Sqlite().column_text(statement_, column);
  // A NULL column reads as an empty string.
  return text ? std::string(reinterpret_cast<const char*>(text), Sqlite().column_bytes(statement_, column))
              : std::string();
}

std::int64_t SqliteStatement::Integer(int column) const { return Sqlite().column_int64(statement_, column); }

}  // namespace quarvel
