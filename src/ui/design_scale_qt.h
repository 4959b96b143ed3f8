// SPDX-License-Identifier: GPL-3.0-or-later
// The designs' scale for the font a Qt window shows, which is the desktop's
// own: Qt's pixels are already free of the screen's resolution.
#pragma once

#include <QWidget>

#include "window_logic/design_scale.h"

namespace quarvel::ui {

window_logic::DesignScale DesignScaleOf(const QWidget& window);

inline void Place(QWidget* widget, const window_logic::Rect& place) {
  widget->setGeometry(place.left, place.top, place.width, place.height);
}

}  // namespace quarvel::ui
