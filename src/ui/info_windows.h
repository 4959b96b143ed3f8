// SPDX-License-Identifier: GPL-3.0-or-later
// The two information windows of the Info menu: Help, with links to the
// English and the Italian help page, and About, with the author, the version,
// the contact address, the web site and the licence. The language commands
// caption both.
#pragma once

#include <QWidget>

#include "app/shell_open.h"
#include "window_logic/captions.h"

namespace quarvel::ui {

class HelpWindow : public QWidget, public window_logic::CaptionView {
  Q_OBJECT
 public:
  explicit HelpWindow(ShellOpener& shell);
  void SetCaption(std::string_view control, const std::string& caption) override;
};

class AboutWindow : public QWidget, public window_logic::CaptionView {
  Q_OBJECT
 public:
  explicit AboutWindow(ShellOpener& shell);
  void SetCaption(std::string_view control, const std::string& caption) override;
};

}  // namespace quarvel::ui
