// SPDX-License-Identifier: GPL-3.0-or-later
// The Expat table of a program linked against the library: its functions' own addresses.
#include "convert/input/expat_functions.h"

namespace quarvel {

const ExpatFunctions& Expat() {
  static const ExpatFunctions kTable{QUARVEL_EXPAT_FUNCTIONS(QUARVEL_FUNCTION_ADDRESS)};
  return kTable;
}

}  // namespace quarvel
