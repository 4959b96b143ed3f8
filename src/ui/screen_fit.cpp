// SPDX-License-Identifier: GPL-3.0-or-later
// The frame is what the window system added around the client; before the
// window is first shown X11 may not have told it yet, which is why a window
// is fitted again once it shows.
#include "screen_fit.h"

#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "window_logic/main_resize.h"

namespace quarvel::ui {

QMargins FrameAround(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  const QMargins told = handle != nullptr ? handle->frameMargins() : QMargins();
  if (!told.isNull() || window.isVisible()) return told;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

void FitIntoScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen() || window.isMinimized()) return;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = FrameAround(window);
  const QRect client = window.geometry();
  const window_logic::Rect outer = {client.x() - frame.left(), client.y() - frame.top(),
                                    client.width() + frame.left() + frame.right(),
                                    client.height() + frame.top() + frame.bottom()};
  const window_logic::Rect fitted = window_logic::FittedInto(outer, {room.x(), room.y(), room.width(), room.height()});
  if (fitted.width != outer.width || fitted.height != outer.height) {
    const QSize size(fitted.width - frame.left() - frame.right(), fitted.height - frame.top() - frame.bottom());
    // A smallest size chosen before the frame was known gives way too.
    window.setMinimumSize(window.minimumSize().boundedTo(size));
    window.resize(size);
  }
  // move() places the frame's corner.
  window.move(fitted.left, fitted.top);
}

void ShowInsideScreen(QWidget& window) {
  FitIntoScreen(window);
  window.show();
  window.raise();
  window.activateWindow();
  QTimer::singleShot(0, &window, [&window] { FitIntoScreen(window); });
}

QSize SmallestOnScreen(const QWidget& window, QSize design_size) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return design_size;
  const QRect room = screen->availableGeometry();
  const QMargins frame = FrameAround(window);
  return {window_logic::CappedExtent(design_size.width(), room.width() - frame.left() - frame.right()),
          window_logic::CappedExtent(design_size.height(), room.height() - frame.top() - frame.bottom())};
}

}  // namespace quarvel::ui
