// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own words (a file dialog's "Open", "Look in", "Cancel") in
// the windows' language, from the toolkit's translations where installed.
#pragma once

#include "window_logic/captions.h"

namespace quarvel::ui {

// English takes the toolkit's own texts back; Italian loads its Italian
// translation, and without one installed stays English. False then.
bool UseToolkitLanguage(window_logic::Language language);

}  // namespace quarvel::ui
