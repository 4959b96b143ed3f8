// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the shared resize rule to Qt widgets.
#include "stretching_client.h"

#include "window_logic/main_resize.h"

namespace quarvel::ui {

using namespace window_logic;

StretchingClient::StretchingClient(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kMainClientWidth, kMainClientHeight);
}

void StretchingClient::RememberDesignPlaces() {
  placed_.clear();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = child->geometry();
    placed_.push_back({child, {g.x(), g.y(), g.width(), g.height()}});
  }
}

void StretchingClient::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int extra_width = width() - kMainClientWidth, extra_height = height() - kMainClientHeight;
  for (const Placed& placed : placed_) {
    const Rect r =
        Stretched(placed.place, MainAnchor(placed.control->objectName().toStdString()), extra_width, extra_height);
    placed.control->setGeometry(r.left, r.top, r.width, r.height);
  }
}

}  // namespace quarvel::ui
