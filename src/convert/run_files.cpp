// SPDX-License-Identifier: GPL-3.0-or-later
// Clashes between a run's inputs and outputs, by file identity.
#include "run_files.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "conversion_run.h"

namespace quarvel {

// Gathers the identities of all inputs first, then of every page's three outputs, and only then
// compares. A favourites clash ends the search at once, leaving page_errors sized but without
// errors; otherwise each page gets its own verdict, in page order.
RunClashes FindClashes(const RunFiles& run, FileSystem& files) {
  RunClashes clashes;
  // One slot per page, empty names included, so that an index into run.pages also fits here.
  clashes.page_errors.resize(run.pages.size());
  std::unordered_set<std::string> inputs;
  for (const std::string& page : run.pages) {
    if (!page.empty()) inputs.insert(files.Identity(page));
  }
  for (const std::string& input : run.other_inputs) {
    if (!input.empty()) inputs.insert(files.Identity(input));
  }
  // Every page's outputs, known before any page runs: the first page
  // already writes the favourites file.
  constexpr std::size_t kOutputs = 3;
  std::vector<std::array<std::string, kOutputs>> outputs(run.pages.size());
  std::vector<std::array<std::string, kOutputs>> identities(run.pages.size());
  for (std::size_t n = 0; n < run.pages.size(); ++n) {
    // Leaves this page's outputs and identities blank; the loops below test the page name again
    // before using them.
    if (run.pages[n].empty()) continue;
    const std::string base = DeriveOutputNames(run.pages[n]).output_base;
    outputs[n] = {base + ".ldr", base + ".inv", base + ".txt"};
    for (std::size_t i = 0; i < kOutputs; ++i) identities[n][i] = files.Identity(outputs[n][i]);
  }
  if (!run.favorites_path.empty()) {
    const std::string favorites = files.Identity(run.favorites_path);
    if (inputs.count(favorites) != 0) {
      clashes.run_error = Error(ErrorKind::InputAndOutput, {}, run.favorites_path);
      return clashes;
    }
    for (std::size_t n = 0; n < run.pages.size(); ++n) {
      for (std::size_t i = 0; i < kOutputs; ++i) {
        if (!run.pages[n].empty() && identities[n][i] == favorites) {
          clashes.run_error = Error(ErrorKind::AlsoFavorites, {}, outputs[n][i]);
          return clashes;
        }
      }
    }
  }
  // Each output, with the page that writes it first.
  std::unordered_map<std::string, std::string> writers;
  for (std::size_t n = 0; n < run.pages.size(); ++n) {
    const std::string& page = run.pages[n];
    if (page.empty()) continue;
    std::optional<Error>& error = clashes.page_errors[n];
    // Stops at the first clash, so a page reports one error at most, with .ldr tried before .inv
    // and .txt.
    for (std::size_t i = 0; i < kOutputs && !error; ++i) {
      if (inputs.count(identities[n][i]) != 0) {
        error = Error(ErrorKind::InputAndOutput, {}, outputs[n][i]);
      } else if (const auto writer = writers.find(identities[n][i]); writer != writers.end()) {
        // Names the earlier page, not the shared output: if pages 0 and 1 share one,
        // page_errors[1] carries page 0's name and page_errors[0] stays empty.
        error = Error(ErrorKind::OutputsOfAnotherPage, {}, writer->second);
      }
    }
    // A page that must fail claims no outputs, so it cannot block a later page.
    if (error) continue;
    // Moving is fine here, as identities[n] is not read again.
    for (std::string& identity : identities[n]) writers.emplace(std::move(identity), page);
  }
  return clashes;
}

// Throws the run's error ahead of a page's, and returns normally when there is neither.
void CheckOnePageRun(const RunFiles& run, FileSystem& files) {
  RunClashes clashes = FindClashes(run, files);
  if (clashes.run_error) throw *clashes.run_error;
  for (std::optional<Error>& error : clashes.page_errors) {
    if (error) throw *error;
  }
}

}  // namespace quarvel
