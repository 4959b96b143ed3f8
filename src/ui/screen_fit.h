// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window kept inside the work area of the screen it opens on.
#pragma once

#include <QWidget>

namespace quarvel::ui {

// Moves the window, title bar and border included as far as the platform
// tells them, into its screen's available area, then shrinks it to that
// area where it is still larger (down to no less than its minimum size).
void FitIntoScreen(QWidget& window);

// The smallest size of a window whose design is design_size: the design,
// or the screen's available area less the frame where that is smaller.
QSize SmallestOnScreen(const QWidget& window, QSize design_size);

}  // namespace quarvel::ui
