// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the start-up and reset steps.
#include "startup_sequence.h"

#include "convert/files/native_path.h"

namespace quarvel {

void RunStartupSequence(AppState& state, const std::function<void()>& startup_control_step, IndexLoad index_load) {
  LoadSettings(state.settings, StartupDefaults(), state.settings_path, *state.files);
  state.parts_index_pending = true;
  if (index_load == IndexLoad::Now) LoadPendingPartsIndex(state);
  state.random.SeedFromClock();
  state.document_path.clear();
  state.page_path.clear();
  if (startup_control_step) startup_control_step();
  state.colors.FillColorTable();
}

void ReloadSettingsAndIndex(AppState& state) {
  LoadSettings(state.settings, ResetDefaults(), state.settings_path, *state.files);
  state.parts_index_pending = true;
  LoadPendingPartsIndex(state);
}

void LoadPendingPartsIndex(AppState& state) {
  if (!state.parts_index_pending) return;
  state.parts_index_pending = false;
  state.parts_table.LoadPartsIndex(NativePath(state.settings.parts_list_path), *state.files);
}

}  // namespace quarvel
