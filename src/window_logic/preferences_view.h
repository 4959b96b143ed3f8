// SPDX-License-Identifier: GPL-3.0-or-later
// What the Preferences window's logic asks of a Preferences window. Controls
// are named by their design names, an empty name for the window itself;
// every text crossing here is UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "window_logic/captions.h"

namespace quarvel::window_logic {

class PreferencesView : public CaptionView {
 public:
  virtual ~PreferencesView() = default;

  // Shows the window without blocking, or brings it to the front.
  virtual void Show() = 0;
  // Hides the window without running its close handler.
  virtual void Hide() = 0;
  virtual std::string DisplayText(std::string_view control) const = 0;
  virtual void SetDisplayText(std::string_view control, const std::string& text) = 0;
  // A modal open-file dialog for a row with the given design filter
  // ("Exe files (*.exe)") and design folder; the platform decides how it
  // uses them. remembered is the dialog's last chosen file, configured the
  // row's current setting. Returns the chosen file, empty when cancelled.
  virtual std::string ChooseFile(const std::string& design_filter, const std::string& design_folder,
                                 const std::string& configured, const std::string& remembered) = 0;
};

}  // namespace quarvel::window_logic
