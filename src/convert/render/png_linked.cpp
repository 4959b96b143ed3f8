// SPDX-License-Identifier: GPL-3.0-or-later
// The libpng table of a program linked against the library: its functions' own addresses.
#include "convert/render/png_functions.h"

namespace quarvel {

const PngFunctions& Png() {
  static const PngFunctions kTable{QUARVEL_PNG_FUNCTIONS(QUARVEL_FUNCTION_ADDRESS)};
  return kTable;
}

}  // namespace quarvel
