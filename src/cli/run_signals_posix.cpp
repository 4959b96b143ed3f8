// SPDX-License-Identifier: GPL-3.0-or-later
// Signals on POSIX: temporaries removed on interrupt, SIGPIPE ignored so that
// a closed standard output shows as a write error.
#include <csignal>

#include "convert/files/system_files.h"
#include "run_signals.h"

namespace quarvel {

void PrepareRunSignals() {
  system_files::RemoveTemporariesOnInterrupt();
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace quarvel
