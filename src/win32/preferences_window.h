// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window on Win32: eight rows of label, edit box and
// button, built from the design table. What it does is decided by
// PreferencesLogic; closing it, by any means, asks that logic first.
#pragma once

#include "window_base.h"
#include "window_logic/preferences_logic.h"
#include "window_logic/preferences_view.h"

namespace quarvel::win32 {

class MainWindow;

class PreferencesWindow final : public WindowBase, public window_logic::PreferencesView {
 public:
  explicit PreferencesWindow(MainWindow& main_window);

  window_logic::PreferencesLogic& Logic() { return logic_; }

  // PreferencesView
  void Show() override { ShowAndRaise(); }
  void Hide() override { ShowWindow(Hwnd(), SW_HIDE); }
  void SetCaption(std::string_view control, const std::string& caption) override;
  std::string DisplayText(std::string_view control) const override;
  void SetDisplayText(std::string_view control, const std::string& text) override;
  std::string ChooseFile(const std::string& design_filter, const std::string& design_folder,
                         const std::string& configured, const std::string& remembered) override;

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  window_logic::Anchor AnchorOf(std::string_view name) const override;

 private:
  MainWindow& main_;
  window_logic::PreferencesLogic logic_;
};

}  // namespace quarvel::win32
