// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the start-up and reset steps.
#include "startup_sequence.h"

#include <string>

#include "convert/files/native_path.h"

namespace quarvel {
namespace {

// Fills the AppState in an order that matters: the settings come first because they name the list
// the parts index is loaded from. The start-up sequence, both reloads and the deferred load share
// one index helper, which clears parts_index_pending before it reads, so a load that throws is no
// longer pending.
void LoadIndexOfSettings(AppState& state) {
  state.parts_index_pending = false;
  const std::string list = NativePath(state.settings.parts_list_path);
  // A folder there is no missing list: loading it says what it is.
  if (!state.files->PathExists(list)) {
    state.parts_table = PartsIndex();
    return;
  }
  state.parts_table.LoadPartsIndex(list, *state.files);
}

}  // namespace

void RunStartupSequence(AppState& state, const std::function<void()>& startup_control_step, IndexLoad index_load) {
  LoadSettings(state.settings, StartupDefaults(), state.settings_path, *state.files);
  state.parts_index_pending = index_load == IndexLoad::Pending;
  // Uses the path LoadSettings has just filled in. When the load is left pending, this step leaves
  // parts_table as it was.
  if (!state.parts_index_pending) LoadIndexOfSettings(state);
  state.random.SeedFromClock();
  state.document_path.clear();
  state.page_path.clear();
  if (startup_control_step) startup_control_step();
  state.colors.FillColorTable();
}

void ReloadSettingsAndIndex(AppState& state) {
  LoadSettings(state.settings, ResetDefaults(), state.settings_path, *state.files);
  LoadIndexOfSettings(state);
}

void ReloadSettingsKeepingTheRest(AppState& state) {
  LoadSettings(state.settings, StartupDefaults(), state.settings_path, *state.files);
  LoadIndexOfSettings(state);
}

void LoadPendingPartsIndex(AppState& state) {
  if (!state.parts_index_pending) return;
  LoadIndexOfSettings(state);
}

}  // namespace quarvel
