// SPDX-License-Identifier: GPL-3.0-or-later
// A thin owner of an SQLite connection and its prepared statements; every
// value goes in through a bound parameter, never into the SQL text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quarvel {

class SqliteDatabase {
 public:
  // Throws Error (CatalogueFailed) naming path when it cannot be opened.
  SqliteDatabase(const std::string& path, bool create);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void Execute(const char* sql);
  sqlite3* Handle() const { return db_; }
  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail() const;

 private:
  sqlite3* db_ = nullptr;
  std::string path_;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  void Bind(int n, std::string_view text);
  void Bind(int n, std::int64_t value);
  // True while a row is there to read.
  bool Step();
  // Steps a statement that returns no rows, then resets it for new values.
  void Run();
  void Reset();
  std::string Text(int column) const;
  std::int64_t Integer(int column) const;

 private:
  SqliteDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace quarvel
