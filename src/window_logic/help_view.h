// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's logic asks of the Help window, whatever draws it:
// the help page of the language the windows speak, shown inside the program.
#pragma once

#include <string>

#include "window_logic/captions.h"

namespace quarvel::window_logic {

class HelpView : public CaptionView {
 public:
  // Shows the help page at path, an HTML file.
  virtual void ShowPage(const std::string& path) = 0;
  // Shows text instead, when there is no page to show; UTF-8.
  virtual void ShowText(const std::string& text) = 0;
};

}  // namespace quarvel::window_logic
