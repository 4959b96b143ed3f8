// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while a conversion holds its thread: the busy cursor, and
// only painting and the window system's events let through, so that no
// click reaches a half-done run.
#include <QApplication>
#include <QCursor>

#include "main_window.h"

namespace quarvel::ui {

void MainWindow::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void MainWindow::KeepPainting() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace quarvel::ui
