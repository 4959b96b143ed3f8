// SPDX-License-Identifier: GPL-3.0-or-later
// Worker threads take pages in the given order. A page whose outputs are
// written puts them in place at once, but the favourites file, which every
// page writes, only after the earlier pages; its lines are printed once
// every earlier page's are.
#include "page_batch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "convert/conversion_summary.h"
#include "convert/files/errors.h"
#include "convert/library/part_library.h"
#include "convert/run_files.h"

namespace quarvel {
namespace {

struct PageResult {
  std::string out;
  std::string err;
  bool failed = false;
};

// Which pages are done, and their lines printed in the pages' order as soon
// as every page before them is done.
class Progress {
 public:
  Progress(std::size_t pages, std::ostream& out, std::ostream& err) : results_(pages), out_(out), err_(err) {}

  // Returns once pages 0 to n - 1 are all done.
  void WaitForPagesBefore(std::size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_before_ >= n; });
  }

  void Done(std::size_t n, PageResult result) {
    {
      std::lock_guard lock(mutex_);
      results_[n] = std::move(result);
      while (done_before_ < results_.size() && results_[done_before_]) {
        const PageResult& done = *results_[done_before_];
        out_ << done.out << std::flush;
        err_ << done.err << std::flush;
        if (done.failed) status_ = 1;
        ++done_before_;
      }
    }
    changed_.notify_all();
  }

  int Status() const { return status_; }

  // A line of the run's own, between two pages' lines.
  void Say(const std::string& line) {
    std::lock_guard lock(mutex_);
    err_ << line << '\n' << std::flush;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::optional<PageResult>> results_;
  std::size_t done_before_ = 0;
  std::ostream& out_;
  std::ostream& err_;
  int status_ = 0;
};

class BatchRun {
 public:
  BatchRun(const PageBatch& batch, std::vector<std::optional<Error>> clashes, const PartsIndex& parts,
           const ColorTable& colors, FileSystem& files, std::ostream& out, std::ostream& err)
      : batch_(batch),
        clashes_(std::move(clashes)),
        parts_(parts),
        colors_(colors),
        files_(files),
        progress_(batch.pages.size(), out, err) {
    if (!parts.ListPath().empty()) parts_folder_.Use(PartsFolderBeside(parts.ListPath()), files);
  }

  // Takes pages until none is left.
  void Work() {
    while (true) {
      std::size_t n;
      {
        std::lock_guard lock(take_mutex_);
        if (next_page_ == batch_.pages.size()) return;
        n = next_page_++;
      }
      Convert(n);
    }
  }

  int Status() const { return progress_.Status(); }
  void Say(const std::string& line) { progress_.Say(line); }

 private:
  void Convert(std::size_t n) {
    const std::string& page = batch_.pages[n];
    RandomSource random;
    random.Seed(SeedForPage(batch_.seed, n));
    std::string document_path;
    ConversionContext context{parts_,
                              colors_,
                              random,
                              files_,
                              batch_.favorites_path,
                              batch_.author,
                              document_path,
                              &parts_folder_,
                              batch_.ldraw,
                              batch_.rebrickable,
                              batch_.open_source ? &batch_.open_source : nullptr};
    PageResult result;
    if (clashes_[n]) {
      result.err = page + ": " + MessageWithFile(*clashes_[n], ": ") + '\n';
      result.failed = true;
      progress_.Done(n, std::move(result));
      return;
    }
    const std::string model = DeriveOutputNames(page).output_base + ".ldr";
    if (batch_.no_clobber && files_.FileExists(model)) {
      result.err = page + ": " + model + " already exists; --no-clobber keeps it, so nothing was written\n";
      result.failed = true;
      progress_.Done(n, std::move(result));
      return;
    }
    try {
      // Every page writes the favourites file: the last page's stays.
      const bool favorites = batch_.options.create_favorites;
      const ConversionSummary s = RunConversion(page, batch_.options, context, [&](const std::string& output) {
        if (favorites && output == batch_.favorites_path) progress_.WaitForPagesBefore(n);
      });
      if (!batch_.quiet) {
        result.out = SummaryLine(page, s, s.model_path) + '\n';
      }
      for (const std::string& output : s.attributes_lost) {
        result.err += page + ": warning: " + output + " lost extended attributes that its new version could not take\n";
      }
    } catch (const std::exception& e) {
      // Any failure, the system's too (out of memory), ends this page only.
      result.err = page + ": " + MessageWithFile(e, ": ") + '\n';
      result.failed = true;
    }
    progress_.Done(n, std::move(result));
  }

  const PageBatch& batch_;
  const std::vector<std::optional<Error>> clashes_;  // for each page, why it may not run, if it may not
  // Every worker reads the one index and the one listing of the folder.
  const PartsIndex& parts_;
  PartsFolder parts_folder_;
  const ColorTable& colors_;
  FileSystem& files_;
  Progress progress_;
  std::mutex take_mutex_;
  std::size_t next_page_ = 0;
};

}  // namespace

std::uint64_t SeedForPage(std::uint64_t seed, std::size_t n) { return seed + n; }

unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

int ConvertPages(const PageBatch& batch, const PartsIndex& parts, const ColorTable& colors, FileSystem& files,
                 std::ostream& out, std::ostream& err) {
  // No page may write what another page or the run reads, or what an
  // earlier page writes: each file is looked up once for the whole run.
  const std::string favorites = batch.options.create_favorites ? batch.favorites_path : std::string();
  RunClashes clashes = FindClashes({batch.pages, batch.other_inputs, favorites}, files);
  if (clashes.run_error) throw *clashes.run_error;
  BatchRun run(batch, std::move(clashes.page_errors), parts, colors, files, out, err);
  const std::size_t jobs = std::min<std::size_t>(std::max(1u, batch.jobs), batch.pages.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 1; i < jobs; ++i) {
    try {
      workers.emplace_back([&run] { run.Work(); });
    } catch (const std::system_error&) {
      // Out of threads (a process limit): the pages run with the workers
      // there are, this thread at least.
      run.Say("quarvel-convert: warning: only " + std::to_string(workers.size() + 1) + " of " + std::to_string(jobs) +
              " jobs could start; the pages run " + std::to_string(workers.size() + 1) + " at a time");
      break;
    }
  }
  run.Work();
  for (auto& worker : workers) worker.join();
  return run.Status();
}

}  // namespace quarvel
