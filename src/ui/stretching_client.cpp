// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the shared resize rule to Qt widgets.
#include "stretching_client.h"

namespace quarvel::ui {

using namespace window_logic;

// Keeps child controls in step with the client's size. The children must first be placed and given
// their object names; RememberDesignPlaces then records each place and anchor, and resizeEvent
// works out new places from that record.
StretchingClient::StretchingClient(QWidget* parent, const DesignScale& scale)
    : StretchingClient(parent, QSize(scale.X(kMainClientWidth), scale.Y(kMainClientHeight)), MainAnchor) {}

StretchingClient::StretchingClient(QWidget* parent, QSize design_size, Anchor (*anchor_of)(std::string_view))
    : QWidget(parent), design_size_(design_size), anchor_of_(anchor_of) {
  setMinimumSize(design_size_);
}

void StretchingClient::RememberDesignPlaces() {
  // Calling this again replaces the record. It holds plain pointers, so a child deleted later
  // calls for a new record before the next resize.
  placed_.clear();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = child->geometry();
    placed_.push_back({child, {g.x(), g.y(), g.width(), g.height()}, anchor_of_(child->objectName().toStdString())});
  }
}

void StretchingClient::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Measured from the design, not the last size, so rounding does not add up: a client 40 pixels
  // wider than its design gives 40 each time.
  const int extra_width = width() - design_size_.width(), extra_height = height() - design_size_.height();
  for (const Placed& placed : placed_) {
    const Rect r = Stretched(placed.place, placed.anchor, extra_width, extra_height);
    placed.control->setGeometry(r.left, r.top, r.width, r.height);
  }
}

}  // namespace quarvel::ui
