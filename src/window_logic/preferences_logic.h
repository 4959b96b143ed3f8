// SPDX-License-Identifier: GPL-3.0-or-later
// What the Preferences window decides: its displays filled from the
// settings, the Change command of each row, Save (with the close sequence
// that resets the main window and reruns the start-up sequence), and a close
// without saving, which reads the settings again. It reaches the screen only
// through a PreferencesView.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings_file.h"
#include "window_logic/preferences_view.h"

namespace quarvel::window_logic {

class MainWindowLogic;

class PreferencesLogic {
 public:
  PreferencesLogic(MainWindowLogic& main, PreferencesView& view);

  PreferencesView& View() { return view_; }

  // Set Preferences: show (or bring to the front), then fill the displays
  // from the settings file as it is now. Raises when it cannot be read.
  void ShowWithSettings();
  // A click on the named button (a Change button or Save), guarded; false
  // for a name that is no button of this window.
  bool Click(std::string_view button);
  // The window is asked to close without saving, by any means: the settings
  // and parts index read again. False, with the error shown, when that
  // failed and the window stays open.
  bool CloseRequested();

 private:
  void Change(std::size_t row);
  // Write what the displays changed into the file, close (Reset, start-up
  // sequence, hide), then Reset once more and warn of a parts list that is
  // not there. Raises.
  void Save();
  Settings DisplayedSettings() const;

  MainWindowLogic& main_;
  PreferencesView& view_;
  // The settings as the displays were last filled or saved: Save writes only
  // what differs from them, so that it keeps what another window saved.
  Settings shown_at_open_;
  // Each row's dialog's last chosen file during this run.
  std::vector<std::string> remembered_;
};

}  // namespace quarvel::window_logic
