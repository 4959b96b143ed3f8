// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a control by its object name, whatever kind it is.
#include "caption_setter.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace quarvel::ui {

// Searches the window's descendants by object name, as menu, action, button, then label, and
// captions the first match. An empty name means the window's title; a name that matches none
// changes nothing.
void ApplyCaption(QWidget* window, std::string_view control, const QString& text) {
  if (control.empty()) {
    window->setWindowTitle(text);
    return;
  }
  // The view need not end in a zero byte, so its size is passed.
  const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
  if (auto* menu = window->findChild<QMenu*>(name)) {
    menu->setTitle(text);
  } else if (auto* action = window->findChild<QAction*>(name)) {
    action->setText(text);
  } else if (auto* button = window->findChild<QAbstractButton*>(name)) {
    button->setText(text);
  } else if (auto* label = window->findChild<QLabel*>(name)) {
    label->setText(text);
  }
}

}  // namespace quarvel::ui
