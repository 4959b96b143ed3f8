// SPDX-License-Identifier: GPL-3.0-or-later
// The About window on Win32: a fixed-size window of labels, some of them
// links that the shell opens; Escape closes it. The language commands
// caption it.
#pragma once

#include <string>
#include <vector>

#include "app/shell_open.h"
#include "window_base.h"
#include "window_logic/captions.h"
#include "window_logic/info_layout.h"

namespace quarvel::win32 {

class InfoWindow final : public WindowBase, public window_logic::CaptionView {
 public:
  struct Row {
    const char* name;
    std::string shown;
    std::string opened;  // empty for a plain label
    window_logic::Rect place;
  };
  InfoWindow(const window_logic::InfoWindowDesign& design, std::vector<Row> rows, ShellOpener& shell);
  void SetCaption(std::string_view control, const std::string& caption) override;

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::vector<Row> rows_;
  ShellOpener& shell_;
};

// The window with the program's author, version, addresses and licence.
InfoWindow* CreateAboutWindow(ShellOpener& shell);

}  // namespace quarvel::win32
