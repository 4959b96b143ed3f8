// SPDX-License-Identifier: GPL-3.0-or-later
// The zlib table of a program linked against the library: its functions' own addresses.
#include "convert/catalogue/zlib_functions.h"

namespace quarvel {

const ZlibFunctions& Zlib() {
  static const ZlibFunctions kTable{QUARVEL_ZLIB_FUNCTIONS(QUARVEL_FUNCTION_ADDRESS)};
  return kTable;
}

}  // namespace quarvel
