// SPDX-License-Identifier: GPL-3.0-or-later
// Clashes between a run's inputs and outputs, by file identity.
#include "run_files.h"

#include <unordered_map>
#include <unordered_set>

#include "conversion_run.h"

namespace quarvel {

TRunClashes FindClashes(const TRunFiles& run, FileSystem& files) {
  TRunClashes clashes;
  clashes.PageErrors.resize(run.Pages.size());
  std::unordered_set<std::string> inputs;
  for (const std::string& page : run.Pages) {
    if (!page.empty()) inputs.insert(files.Identity(page));
  }
  for (const std::string& input : run.OtherInputs) {
    if (!input.empty()) inputs.insert(files.Identity(input));
  }
  // Each output, with the page (or favourites file) that writes it first.
  std::unordered_map<std::string, std::string> writers;
  std::string favorites_identity;
  if (!run.FavoritesPath.empty()) {
    favorites_identity = files.Identity(run.FavoritesPath);
    if (inputs.count(favorites_identity) != 0) {
      clashes.RunError = run.FavoritesPath + kInputAndOutput;
      return clashes;
    }
    writers.emplace(favorites_identity, run.FavoritesPath);
  }
  for (std::size_t n = 0; n < run.Pages.size(); ++n) {
    const std::string& page = run.Pages[n];
    if (page.empty()) continue;
    const std::string base = DeriveOutputNames(page).OutputBase;
    std::string outputs[] = {base + ".ldr", base + ".inv", base + ".txt"};
    std::string identities[3];
    std::string& error = clashes.PageErrors[n];
    for (int i = 0; i < 3 && error.empty(); ++i) {
      identities[i] = files.Identity(outputs[i]);
      if (inputs.count(identities[i]) != 0) {
        error = outputs[i] + kInputAndOutput;
      } else if (const auto writer = writers.find(identities[i]); writer != writers.end()) {
        error = writer->second == run.FavoritesPath && identities[i] == favorites_identity
                    ? outputs[i] + kAlsoFavorites
                    : "its outputs are those of " + writer->second + " in this run";
      }
    }
    if (!error.empty()) continue;
    for (std::string& identity : identities) writers.emplace(std::move(identity), page);
  }
  return clashes;
}

}  // namespace quarvel
