// SPDX-License-Identifier: GPL-3.0-or-later
// Link labels.
#include "link_label.h"

#include <QMouseEvent>

#include "qt_text.h"

namespace quarvel::ui {

LinkLabel::LinkLabel(const std::string& shown, std::string opened, ShellOpener& shell, QWidget* parent)
    : QLabel(PathText(shown), parent), opened_(std::move(opened)), shell_(shell) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, Qt::blue);
  setPalette(colors);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    // The Help and About windows have no error box; a link that cannot be
    // opened does nothing visible.
    (void)shell_.Open(opened_);
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace quarvel::ui
