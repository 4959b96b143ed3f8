// SPDX-License-Identifier: GPL-3.0-or-later
// The two information windows of the Info menu: Help, which shows the help
// page of the windows' language, and About, with the author, the version,
// the contact address, the web site and the licence. The language commands
// caption both.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "app/shell_open.h"
#include "window_logic/captions.h"
#include "window_logic/help_view.h"

namespace quarvel::ui {

class HelpWindow : public QWidget, public window_logic::HelpView {
  Q_OBJECT
 public:
  // Links to other sites open with the shell; a page beside this one opens
  // in the window.
  explicit HelpWindow(ShellOpener& shell);
  void SetCaption(std::string_view control, const std::string& caption) override;
  void ShowPage(const std::string& path) override;
  void ShowText(const std::string& text) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadPendingPage();

  QTextBrowser* page_;
  // Laid out when the window shows: most runs never open it, and the page
  // costs as much as the main window's start.
  QUrl pending_page_;
};

class AboutWindow : public QWidget, public window_logic::CaptionView {
  Q_OBJECT
 public:
  explicit AboutWindow(ShellOpener& shell);
  void SetCaption(std::string_view control, const std::string& caption) override;
};

}  // namespace quarvel::ui
