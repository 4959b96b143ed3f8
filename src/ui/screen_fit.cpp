// SPDX-License-Identifier: GPL-3.0-or-later
// The frame is what the window system added around the client; before the
// window is first shown X11 may not have told it yet, which is why a window
// is fitted again once it shows.
#include "screen_fit.h"

#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "window_logic/main_resize.h"

namespace quarvel::ui {

namespace {

// The frame as the window system told it; null when it has not.
QMargins ToldFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

QMargins FrameAround(const QWidget& window) {
  const QMargins told = ToldFrame(window);
  if (!told.isNull()) return told;
  return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

void FitIntoScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen() || window.isMinimized()) return;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect room = screen->availableGeometry();
  // At a fractional scale the frame's edges round outwards by a pixel.
  if (window.devicePixelRatioF() != std::floor(window.devicePixelRatioF())) room.adjust(0, 0, -1, -1);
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
  // move() places the frame's corner, where the frame is known; until then
  // X11 window managers keep the client where it was asked to be and put
  // the frame around it, so the client is placed below the title bar.
  if (!ToldFrame(window).isNull()) {
    window.move(fitted.left, fitted.top);
  } else {
    window.setGeometry(fitted.left + frame.left(), fitted.top + frame.top(), window.width(), window.height());
  }
}

void ShowInsideScreen(QWidget& window) {
  FitIntoScreen(window);
  window.show();
  window.raise();
  window.activateWindow();
  FitOnceFramed(window);
}

// The window manager tells the frame a moment after the window shows.
void FitOnceFramed(QWidget& window) {
  for (const int delay_ms : {0, 250}) QTimer::singleShot(delay_ms, &window, [&window] { FitIntoScreen(window); });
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
