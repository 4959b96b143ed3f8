// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window kept inside the work area of the screen it opens on.
#pragma once

#include <QWidget>

namespace quarvel::ui {

// Moves the window, title bar and border included as far as the platform
// tells them, into its screen's available area, then shrinks it to that
// area where it is still larger (its smallest size giving way).
void FitIntoScreen(QWidget& window);

// Shows the window (or brings it to the front) fitted into its screen, and
// fits it again once the window system has put its frame around it.
void ShowInsideScreen(QWidget& window);

// Fits the window again once shown, when the window system has had time to
// tell the frame it put around it.
void FitOnceFramed(QWidget& window);

// The title bar and border the window system puts around the window; before
// X11 has told them (the window not yet framed), a title bar of the style's
// height is assumed, so that a window as tall as the screen does not get
// pushed above its top.
QMargins FrameAround(const QWidget& window);

// The smallest size of a window whose design is design_size: the design,
// or the screen's available area less the frame where that is smaller.
QSize SmallestOnScreen(const QWidget& window, QSize design_size);

}  // namespace quarvel::ui
