// SPDX-License-Identifier: GPL-3.0-or-later
// isatty on the standard error's descriptor.
#include <unistd.h>

#include "terminal.h"

namespace quarvel {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace quarvel
