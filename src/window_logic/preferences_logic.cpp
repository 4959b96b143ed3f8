// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window's rows, Change dialogs, Save and close sequence.
#include "preferences_logic.h"

#include "app/app_state.h"
#include "app/settings_table.h"
#include "window_logic/main_window_logic.h"
#include "window_logic/preferences_layout.h"

namespace quarvel::window_logic {

PreferencesLogic::PreferencesLogic(MainWindowLogic& main, PreferencesView& view)
    : main_(main), view_(view), remembered_(std::size(kSettingRows)) {}

// Another window may have saved since this one read the file; without a
// file the settings in use are shown.
void PreferencesLogic::ShowWithSettings() {
  const AppState& state = main_.State();
  Settings settings = state.settings;
  LoadSettings(settings, state.settings, state.settings_path, *state.files);
  shown_at_open_ = settings;
  view_.Show();
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    view_.SetDisplayText(kPreferencesRows[i].display, settings.*kSettingRows[i].field);
  }
}

bool PreferencesLogic::Click(std::string_view button) {
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    if (button != kPreferencesRows[i].button) continue;
    if (kSettingRows[i].filter == nullptr) {
      main_.RunGuarded([this] { Save(); });
    } else {
      main_.RunGuarded([this, i] { Change(i); });
    }
    return true;
  }
  return false;
}

// Whether the user chose or cancelled is not looked at: the display shows
// the last file ever chosen in this row's dialog, if any.
void PreferencesLogic::Change(std::size_t row) {
  const char* display = kPreferencesRows[row].display;
  const std::string chosen = view_.ChooseFile(kSettingRows[row].filter, kSettingRows[row].windows_folder,
                                              view_.DisplayText(display), remembered_[row]);
  if (!chosen.empty()) remembered_[row] = chosen;
  if (!remembered_[row].empty()) view_.SetDisplayText(display, remembered_[row]);
}

Settings PreferencesLogic::DisplayedSettings() const {
  Settings settings;
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    settings.*kSettingRows[i].field = view_.DisplayText(kPreferencesRows[i].display);
  }
  return settings;
}

void PreferencesLogic::Save() {
  const Settings shown = DisplayedSettings();
  SaveSettingsChanges(shown_at_open_, shown, main_.State().settings_path, *main_.State().files);
  shown_at_open_ = shown;
  bool closed = false;
  main_.RunGuarded([&] {
    main_.Reset();
    main_.RunStartupSequence();
    closed = true;
  });
  if (!closed) return;  // the close sequence failed and showed its error
  view_.Hide();
  main_.Reset();
  main_.WarnIfPartsListMissing();
}

// Closing without saving takes up what another window may have saved, and
// leaves the main window's options and selection as the user set them.
bool PreferencesLogic::CloseRequested() {
  // When the program ends this window goes with it, without its sequence.
  if (main_.Ending()) return true;
  bool closed = false;
  main_.RunGuarded([&] {
    main_.ReloadSettings();
    closed = true;
  });
  return closed;
}

}  // namespace quarvel::window_logic
