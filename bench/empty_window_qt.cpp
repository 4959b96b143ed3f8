// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the desktop program's start: an empty Qt window, shown, and
// left as soon as it is when QUARVEL_SMOKE_CHECK is set.
#include <QApplication>
#include <QWidget>

#include "ui/smoke_check.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(659, 589);
  window.show();
  quarvel::ui::QuitOnceShownIfSmokeCheck(window);
  return app.exec();
}
