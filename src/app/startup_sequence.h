// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence, run when the main window is created and whenever
// the Preferences window closes, and the data half of the Reset command.
#pragma once

#include <functional>

#include "app/app_state.h"

namespace quarvel {

// Settings (start-up defaults when there is no file), parts index, a fresh
// seed, both remembered paths cleared, the main window's start-up control
// step, the colour table. Errors are not caught: a failed step leaves the
// state as far as the sequence got.
// With IndexLoad::Pending the parts index is left for LoadPendingPartsIndex,
// so that a window can show before the list is read.
enum class IndexLoad { Now, Pending };
void RunStartupSequence(AppState& state, const std::function<void()>& startup_control_step,
                        IndexLoad index_load = IndexLoad::Now);

// Loads the parts index a start-up sequence left pending; nothing otherwise.
void LoadPendingPartsIndex(AppState& state);

// Settings (Reset defaults when there is no file), then the parts index.
void ReloadSettingsAndIndex(AppState& state);

// Settings (start-up defaults when there is no file) and the parts index
// read again, as the start-up sequence reads them, and nothing else touched.
void ReloadSettingsKeepingTheRest(AppState& state);

// In each of the three, a parts list that is not there leaves an empty
// index, as the command line has: an index kept from an earlier list would
// count as found parts that the library named now does not have.

}  // namespace quarvel
