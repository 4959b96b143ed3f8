// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard mnemonics of the menus, buttons and Preferences row labels,
// in each language: a fact of their own, so that the captions stay the
// design's texts and "&" is added only where a toolkit shows them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "window_logic/captions.h"

namespace quarvel::window_logic {

struct MnemonicRow {
  CaptionWindow window;
  const char* control;
  // Lower-case letters or digits, each found in the control's caption.
  char english;
  char italian;
};

// The table, unique per window and language.
std::span<const MnemonicRow> MnemonicTable();

// The control's key in that language, 0 when it has none.
char MnemonicKey(CaptionWindow window, std::string_view control, Language language);

// caption with the toolkit's "&" before the first occurrence of key, in
// either case; unchanged for key 0 or a key the caption does not hold.
std::string WithMnemonic(const std::string& caption, char key);

// A design caption as the window first shows it, in English.
std::string DesignCaption(CaptionWindow window, std::string_view control, const std::string& caption);

}  // namespace quarvel::window_logic
