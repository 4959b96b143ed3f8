// SPDX-License-Identifier: GPL-3.0-or-later
// The Expat table of a program that loads the library the first time a run needs it.
#include "convert/input/expat_functions.h"
#include "convert/files/shared_library.h"

namespace quarvel {

const ExpatFunctions& Expat() {
  // Threads that ask at once wait for one load; a load that failed is tried
  // again at the next use.
  static const ExpatFunctions kTable = LoadedTable<ExpatFunctions>(QUARVEL_EXPAT_SONAME);
  return kTable;
}

}  // namespace quarvel
