// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the start-up and reset steps.
#include "startup_sequence.h"

#include "convert/files/native_path.h"

namespace quarvel {

void RunStartupSequence(TAppState& state, const std::function<void()>& startup_control_step) {
  LoadSettings(state.Settings, StartupDefaults(), state.SettingsPath, *state.Files);
  state.PartsTable.LoadPartsIndex(NativePath(state.Settings.PartsListPath), *state.Files);
  state.Random.SeedFromClock();
  state.DocumentPath.clear();
  state.PagePath.clear();
  if (startup_control_step) startup_control_step();
  state.Colors.FillColorTable();
}

void ReloadSettingsAndIndex(TAppState& state) {
  LoadSettings(state.Settings, ResetDefaults(), state.SettingsPath, *state.Files);
  state.PartsTable.LoadPartsIndex(NativePath(state.Settings.PartsListPath), *state.Files);
}

}  // namespace quarvel
