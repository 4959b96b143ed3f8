// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window on Qt: shows the eight settings, lets the user pick
// new paths for seven of them and saves all eight. What it does is decided
// by PreferencesLogic; closing it, by any means, asks that logic first.
#pragma once

#include <QWidget>
#include <string>

#include "window_logic/preferences_logic.h"
#include "window_logic/preferences_view.h"

namespace quarvel::ui {

class MainWindow;

class PreferencesWindow : public QWidget, public window_logic::PreferencesView {
  Q_OBJECT
 public:
  explicit PreferencesWindow(MainWindow& main_window);

  window_logic::PreferencesLogic& Logic() { return logic_; }
  // Set Preferences: show (or bring to the front), then fill the displays.
  void ShowWithSettings() { logic_.ShowWithSettings(); }

  // PreferencesView
  void Show() override;
  void Hide() override { hide(); }
  void SetCaption(std::string_view control, const std::string& caption) override;
  std::string DisplayText(std::string_view control) const override;
  void SetDisplayText(std::string_view control, const std::string& text) override;
  std::string ChooseFile(const std::string& design_filter, const std::string& design_folder,
                         const std::string& configured, const std::string& remembered) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainWindow& main_;
  window_logic::PreferencesLogic logic_;
};

}  // namespace quarvel::ui
