// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring a Qt font as the designs measure theirs.
#include "design_scale_qt.h"

#include <QFontMetrics>

namespace quarvel::ui {

window_logic::DesignScale DesignScaleOf(const QWidget& window) {
  const QFontMetrics metrics = window.fontMetrics();
  return window_logic::DesignScale(
      {window_logic::AverageLetterWidth(metrics.horizontalAdvance(window_logic::kAverageLetters)), metrics.height()});
}

}  // namespace quarvel::ui
