// SPDX-License-Identifier: GPL-3.0-or-later
// The two information windows of the Info menu: Help, with links to the
// English and the Italian help page, and About, with the author, the version,
// the contact address and the web site. Neither is translated.
#pragma once

#include <QWidget>

#include "shell_open.h"

namespace quarvel::ui {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(ShellOpener& shell);
};

class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AboutWindow(ShellOpener& shell);
};

}  // namespace quarvel::ui
