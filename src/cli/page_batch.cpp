// Worker threads take pages in the given order; a page whose outputs are
// written waits for its turn to put them in place and to print its lines.
#include "page_batch.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

#include "convert/errors.h"

namespace quarvel {
namespace {

std::string Normal(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
  return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// Whether a page is an output of another page of the batch, so that its run
// depends on the order of the runs.
bool PagesReadEachOthersOutputs(const TPageBatch& batch) {
  std::set<std::string> outputs;
  for (const std::string& page : batch.Pages) {
    if (page.empty()) continue;
    const std::string base = DeriveOutputNames(page).OutputBase;
    for (const char* extension : {".ldr", ".inv", ".txt"}) outputs.insert(Normal(base + extension));
  }
  if (batch.Options.CreateFavorites && !batch.FavoritesPath.empty()) outputs.insert(Normal(batch.FavoritesPath));
  return std::any_of(batch.Pages.begin(), batch.Pages.end(),
                     [&](const std::string& page) { return !page.empty() && outputs.count(Normal(page)) != 0; });
}

struct PageResult {
  std::string Out;
  std::string Err;
  bool Failed = false;
};

// Lets page n through only after pages 0 to n - 1 have passed.
class Turnstile {
 public:
  void Wait(std::size_t n) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return next_ == n; });
  }
  void Pass() {
    {
      std::lock_guard lock(mutex_);
      ++next_;
    }
    turn_changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  std::size_t next_ = 0;
};

class BatchRun {
 public:
  BatchRun(const TPageBatch& batch, const ColorTable& colors, FileSystem& files, std::ostream& out, std::ostream& err)
      : batch_(batch), colors_(colors), files_(files), out_(out), err_(err) {}

  // Takes pages until none is left, converting them with parts as the
  // worker's own index.
  void Work(PartsIndex& parts) {
    while (true) {
      std::size_t n;
      {
        std::lock_guard lock(take_mutex_);
        if (next_page_ == batch_.Pages.size()) return;
        n = next_page_++;
      }
      Convert(n, parts);
    }
  }

  int Status() const { return status_; }

 private:
  void Convert(std::size_t n, PartsIndex& parts) {
    const std::string& page = batch_.Pages[n];
    RandomSource random;
    random.Seed(SeedForPage(batch_.Seed, n));
    std::string document_path, page_dialect;
    TConversionContext context{parts,         colors_, random, files_, batch_.FavoritesPath, batch_.Author,
                               document_path, page_dialect};
    PageResult result;
    bool my_turn = false;
    try {
      const TConversionSummary s = RunConversion(page, batch_.Options, context, [&] {
        turnstile_.Wait(n);
        my_turn = true;
      });
      std::ostringstream line;
      if (!batch_.Quiet) {
        line << page << ": " << s.TotalPieces << " pieces, " << s.DifferentParts << " different parts, "
             << s.MissingParts << " missing -> " << s.ModelPath << '\n';
      }
      result.Out = line.str();
      // Not an inventory page, most likely: the outputs are written all the
      // same, but a script should notice.
      if (s.DifferentParts == 0) {
        result.Err = page + ": warning: no inventory rows found\n";
        result.Failed = true;
      }
    } catch (const Error& e) {
      result.Err = page + ": " + MessageWithFile(e, ": ") + '\n';
      result.Failed = true;
    }
    if (!my_turn) turnstile_.Wait(n);
    out_ << result.Out << std::flush;
    err_ << result.Err << std::flush;
    if (result.Failed) status_ = 1;
    turnstile_.Pass();
  }

  const TPageBatch& batch_;
  const ColorTable& colors_;
  FileSystem& files_;
  std::ostream& out_;
  std::ostream& err_;
  std::mutex take_mutex_;
  std::size_t next_page_ = 0;
  Turnstile turnstile_;
  int status_ = 0;  // written only by the page whose turn it is
};

}  // namespace

std::uint64_t SeedForPage(std::uint64_t seed, std::size_t n) { return seed + n; }

unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

int ConvertPages(const TPageBatch& batch, PartsIndex& parts, const ColorTable& colors, FileSystem& files,
                 std::ostream& out, std::ostream& err) {
  BatchRun run(batch, colors, files, out, err);
  std::size_t jobs = std::min<std::size_t>(std::max(1u, batch.Jobs), batch.Pages.size());
  if (jobs > 1 && PagesReadEachOthersOutputs(batch)) jobs = 1;
  // Each further worker writes its missing lists into its own copy of the
  // index.
  std::vector<PartsIndex> copies(jobs - 1, parts);
  std::vector<std::thread> workers;
  for (PartsIndex& copy : copies) workers.emplace_back([&run, &copy] { run.Work(copy); });
  run.Work(parts);
  for (auto& worker : workers) worker.join();
  return run.Status();
}

}  // namespace quarvel
