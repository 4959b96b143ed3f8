// SPDX-License-Identifier: GPL-3.0-or-later
// An entry keeps the number first, so that the number is what is taken
// back from whichever entry the user picks.
#include "set_number_logic.h"

namespace quarvel::window_logic {

std::vector<std::string> SetCompletions(Catalogue& catalogue, const std::string& text) {
  std::vector<std::string> entries;
  if (SetNumberOf(text).empty()) return entries;
  for (const SetName& set : catalogue.MatchingSets(text, kSetCompletions))
    entries.push_back(set.number + " " + set.name);
  return entries;
}

std::string SetNumberOf(const std::string& answer) {
  const std::size_t start = answer.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  const std::size_t end = answer.find_first_of(" \t", start);
  return FullSetNumber(answer.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

}  // namespace quarvel::window_logic
