// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite table of a program that loads the library the first time a run needs it.
#include "convert/catalogue/sqlite_functions.h"
#include "convert/files/shared_library.h"

namespace quarvel {

const SqliteFunctions& Sqlite() {
  // Threads that ask at once wait for one load; a load that failed is tried
  // again at the next use.
  static const SqliteFunctions kTable = LoadedTable<SqliteFunctions>(QUARVEL_SQLITE_SONAME);
  return kTable;
}

}  // namespace quarvel
