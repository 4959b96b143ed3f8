// SPDX-License-Identifier: GPL-3.0-or-later
// The zlib table of a program that loads the library the first time a run needs it.
#include "convert/catalogue/zlib_functions.h"
#include "convert/files/shared_library.h"

namespace quarvel {

const ZlibFunctions& Zlib() {
  // Threads that ask at once wait for one load; a load that failed is tried
  // again at the next use.
  static const ZlibFunctions kTable = LoadedTable<ZlibFunctions>(QUARVEL_ZLIB_SONAME);
  return kTable;
}

}  // namespace quarvel
