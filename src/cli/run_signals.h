// SPDX-License-Identifier: GPL-3.0-or-later
// How the command-line converter meets signals, per platform.
#pragma once

namespace quarvel {

// An interrupt (Ctrl-C, TERM, HUP) removes the run's temporaries before the
// program ends; a reader that closes the pipe of standard output makes
// writing fail instead of ending the program unasked.
void PrepareRunSignals();

}  // namespace quarvel
