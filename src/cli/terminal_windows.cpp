// SPDX-License-Identifier: GPL-3.0-or-later
// A console has a console mode; a pipe or a file has none.
#include <windows.h>

#include "terminal.h"

namespace quarvel {

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace quarvel
