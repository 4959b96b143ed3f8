// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while a conversion holds its thread: the busy cursor, and
// only painting let through, so that no click reaches a half-done run.
#include "main_window.h"

namespace quarvel::win32 {

void MainWindow::ShowBusyCursor() const {
  SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(busy_ ? 32514 : 32512)));  // IDC_WAIT, IDC_ARROW
}

void MainWindow::SetBusy(bool busy) {
  busy_ = busy;
  ShowBusyCursor();
}

// Messages sent to the window (sizing, activation) are handled by the peek
// itself; of those posted, only painting is taken.
void MainWindow::KeepPainting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace quarvel::win32
