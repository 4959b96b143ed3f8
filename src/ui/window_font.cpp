// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the windows' font.
#include "window_font.h"

#include <QFontDatabase>

namespace quarvel::ui {

// Gives windows one shared font, chosen at the first call and kept; the application object must
// exist by then.
void ApplyWindowFont(QWidget* window) {
  static const QFont kFont = [] {
    if (QFontDatabase::families().contains("MS Sans Serif")) return QFont("MS Sans Serif", 8);
    QFont fallback(QFontDatabase::families().contains("Liberation Sans") ? "Liberation Sans" : "Sans Serif");
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67, hence 11 pixels.
    fallback.setPixelSize(11);
    return fallback;
  }();
  window->setFont(kFont);
}

}  // namespace quarvel::ui
