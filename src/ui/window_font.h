// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' font: the classic 8-point sans serif where the system has
// it, otherwise a metric-compatible sans serif at a size at which every
// caption fits its fixed-size control.
#pragma once

#include <QWidget>

namespace quarvel::ui {

void ApplyWindowFont(QWidget* window);

}  // namespace quarvel::ui
