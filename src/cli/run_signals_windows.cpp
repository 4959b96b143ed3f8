// SPDX-License-Identifier: GPL-3.0-or-later
// Signals on Windows: a console's Ctrl-C ends the process, and nothing of a
// run is left by name until it is put in place; a closed pipe is already a
// write error.
#include "convert/files/system_files.h"
#include "run_signals.h"

namespace quarvel {

void PrepareRunSignals() { system_files::RemoveTemporariesOnInterrupt(); }

}  // namespace quarvel
