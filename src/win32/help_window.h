// SPDX-License-Identifier: GPL-3.0-or-later
// The Help window on Win32: the help page as plain text in a read-only edit
// box that fills the resizable window; Escape closes it.
#pragma once

#include <string>

#include "window_base.h"
#include "window_logic/help_view.h"

namespace quarvel::win32 {

class HelpWindow final : public WindowBase, public window_logic::HelpView {
 public:
  HelpWindow();
  void SetCaption(std::string_view control, const std::string& caption) override;
  void ShowPage(const std::string& path) override;
  void ShowText(const std::string& text) override;

 protected:
  window_logic::Anchor AnchorOf(std::string_view name) const override;
  bool ShrinksItsControls() const override;
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace quarvel::win32
