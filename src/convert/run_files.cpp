// SPDX-License-Identifier: GPL-3.0-or-later
// Clashes between a run's inputs and outputs, by file identity.
#include "run_files.h"

#include <unordered_map>
#include <unordered_set>

#include "conversion_run.h"

namespace quarvel {

// Finds the pages of a run that must fail because of what they would write. It first gathers the
// identities of the inputs, then takes the pages in order and checks three outputs of each against
// those inputs and against what the favourites file and earlier pages have claimed. Order matters:
// the first page to claim a file keeps it, and a later one gets the error.
RunClashes FindClashes(const RunFiles& run, FileSystem& files) {
  RunClashes clashes;
  // One slot per page, skipped empty ones included, so that index n means the same page in both
  // lists.
  clashes.page_errors.resize(run.pages.size());
  std::unordered_set<std::string> inputs;
  for (const std::string& page : run.pages) {
    if (!page.empty()) inputs.insert(files.Identity(page));
  }
  for (const std::string& input : run.other_inputs) {
    if (!input.empty()) inputs.insert(files.Identity(input));
  }
  // Each output, with the page (or favourites file) that writes it first.
  std::unordered_map<std::string, std::string> writers;
  std::string favorites_identity;
  if (!run.favorites_path.empty()) {
    favorites_identity = files.Identity(run.favorites_path);
    if (inputs.count(favorites_identity) != 0) {
      clashes.run_error = Error(ErrorKind::InputAndOutput, {}, run.favorites_path);
      return clashes;
    }
    writers.emplace(favorites_identity, run.favorites_path);
  }
  for (std::size_t n = 0; n < run.pages.size(); ++n) {
    const std::string& page = run.pages[n];
    if (page.empty()) continue;
    const std::string base = DeriveOutputNames(page).output_base;
    std::string outputs[] = {base + ".ldr", base + ".inv", base + ".txt"};
    std::string identities[3];
    std::optional<Error>& error = clashes.page_errors[n];
    for (int i = 0; i < 3 && !error; ++i) {
      identities[i] = files.Identity(outputs[i]);
      if (inputs.count(identities[i]) != 0) {
        error = Error(ErrorKind::InputAndOutput, {}, outputs[i]);
      } else if (const auto writer = writers.find(identities[i]); writer != writers.end()) {
        error = writer->second == run.favorites_path && identities[i] == favorites_identity
                    ? Error(ErrorKind::AlsoFavorites, {}, outputs[i])
                    : Error(ErrorKind::OutputsOfAnotherPage, {}, writer->second);
      }
    }
    // A failing page claims none of its outputs, so it cannot make a later page fail. For a page
    // listed twice, the first claims all three files and the second fails at its ".ldr".
    if (error) continue;
    for (std::string& identity : identities) writers.emplace(std::move(identity), page);
  }
  return clashes;
}

}  // namespace quarvel
