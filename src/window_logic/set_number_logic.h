// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for a set by its number: its texts, the completions
// it offers as the user types, and the number an answer names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "convert/catalogue/catalogue.h"

namespace quarvel::window_logic {

struct SetQuestion {
  std::string title, prompt, ok, cancel;
  // The entries the field offers for the text typed so far, "NUMBER NAME".
  std::function<std::vector<std::string>(const std::string&)> complete;
};

// How many entries the field offers at once.
inline constexpr std::size_t kSetCompletions = 12;

// The database's sets for text, each "NUMBER NAME".
std::vector<std::string> SetCompletions(Catalogue& catalogue, const std::string& text);

// The set number an answer names: a bare number, or an offered entry whose
// first word is the number; "9120" means "9120-1". Empty for a blank answer.
std::string SetNumberOf(const std::string& answer);

}  // namespace quarvel::window_logic
