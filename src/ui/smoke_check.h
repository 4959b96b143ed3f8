// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up check for an installed program: with QUARVEL_SMOKE_CHECK set in
// the environment, the program says whether its main window came up and its
// help pages were found, then quits. Used only by the install checks.
#pragma once

class QWidget;

namespace quarvel::ui {

// Does nothing unless QUARVEL_SMOKE_CHECK is set. Otherwise, once window is
// shown and exposed (or after ten seconds), prints the outcome on standard
// output and ends the event loop with 0 when the window was shown and both
// help pages exist, else 1.
void QuitOnceShownIfSmokeCheck(const QWidget& window);

}  // namespace quarvel::ui
