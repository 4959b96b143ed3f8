// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite functions the Rebrickable database calls, in one table: the
// library linked in, or loaded the first time a run opens the database.
#pragma once

#include <sqlite3.h>

#include "convert/files/library_functions.h"

#define QUARVEL_SQLITE_FUNCTIONS(F)         \
  F(open_v2, sqlite3_open_v2)               \
  F(close, sqlite3_close)                   \
  F(errmsg, sqlite3_errmsg)                 \
  F(exec, sqlite3_exec)                     \
  F(prepare_v2, sqlite3_prepare_v2)         \
  F(finalize, sqlite3_finalize)             \
  F(bind_text, sqlite3_bind_text)           \
  F(bind_int64, sqlite3_bind_int64)         \
  F(step, sqlite3_step)                     \
  F(reset, sqlite3_reset)                   \
  F(clear_bindings, sqlite3_clear_bindings) \
  F(column_text, sqlite3_column_text)       \
  F(column_bytes, sqlite3_column_bytes)     \
  F(column_int64, sqlite3_column_int64)

namespace quarvel {

QUARVEL_FUNCTION_TABLE(SqliteFunctions, QUARVEL_SQLITE_FUNCTIONS)

// Throws LibraryError (convert/files/shared_library.h) when the library
// cannot be loaded.
const SqliteFunctions& Sqlite();

}  // namespace quarvel
