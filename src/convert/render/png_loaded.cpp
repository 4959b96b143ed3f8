// SPDX-License-Identifier: GPL-3.0-or-later
// The libpng table of a program that loads the library the first time a run needs it.
#include "convert/render/png_functions.h"
#include "convert/files/shared_library.h"

namespace quarvel {

const PngFunctions& Png() {
  // Threads that ask at once wait for one load; a load that failed is tried
  // again at the next use.
  static const PngFunctions kTable = LoadedTable<PngFunctions>(QUARVEL_PNG_SONAME);
  return kTable;
}

}  // namespace quarvel
