// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite table of a program linked against the library: its functions' own addresses.
#include "convert/catalogue/sqlite_functions.h"

namespace quarvel {

const SqliteFunctions& Sqlite() {
  static const SqliteFunctions kTable{QUARVEL_SQLITE_FUNCTIONS(QUARVEL_FUNCTION_ADDRESS)};
  return kTable;
}

}  // namespace quarvel
