// SPDX-License-Identifier: GPL-3.0-or-later
// A label that shows an address in blue with the hand cursor and opens it
// through the shell when clicked.
#pragma once

#include <QLabel>
#include <string>

#include "app/shell_open.h"

namespace quarvel::ui {

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  // Shows shown; a click opens opened (the same address, or "mailto:" and it).
  LinkLabel(const std::string& shown, std::string opened, ShellOpener& shell, QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string opened_;
  ShellOpener& shell_;
};

}  // namespace quarvel::ui
