// SPDX-License-Identifier: GPL-3.0-or-later
// File conditions on POSIX. Root writes files without write permission, so
// there an unwritable file or folder needs the immutable attribute.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <memory>

#include "convert/files/text_file.h"
#include "support/file_conditions.h"

namespace quarvel::testing {
namespace {

// Makes real file operations fail or stop part-way, using what a POSIX system offers. A path loses
// its write permission, or as root gains the immutable attribute, until the guarding object is
// destroyed. Device and proc paths are offered only where they exist, and conditions that cannot
// be had give an empty optional or a reason to skip. The interrupted commit runs in a forked
// child, whose writers share one counter and end the process when it reaches the chosen number.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// A writer whose process ends before it would put the file in place, once
// stop_at of them are in place.
class StoppingWriter final : public LineWriter {
 public:
  StoppingWriter(std::unique_ptr<LineWriter> inner, std::size_t& placed, std::size_t stop_at)
      : inner_(std::move(inner)), placed_(placed), stop_at_(stop_at) {}
  void WriteLine(std::string_view text) override { inner_->WriteLine(text); }
  void Close() override { inner_->Close(); }
  void Prepare() override { inner_->Prepare(); }
  void PrepareLast() override { inner_->PrepareLast(); }
  void Place() override { Before(), inner_->Place(); }
  void PlaceLast() override { Before(), inner_->PlaceLast(); }
  void Restore() noexcept override { inner_->Restore(); }
  void Settle() noexcept override { inner_->Settle(); }
  bool Step(CommitStep* step) const override { return inner_->Step(step); }

 private:
  void Before() {
    // The test uses the count before this file: with stop_at_ 1 the first call sees 0 and goes on,
    // the second sees 1 and exits. _exit runs no destructors, so no writer can tidy up or roll
    // back, just as after a kill.
    if (placed_++ == stop_at_) ::_exit(0);
  }
  std::unique_ptr<LineWriter> inner_;
  std::size_t& placed_;
  std::size_t stop_at_;
};

}  // namespace

Unwritable::Unwritable(std::string path) : path_(std::move(path)) {
  if (geteuid() != 0) {
    // Replaces the whole mode: the owner can still read a file or list and enter a folder, but not
    // write.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    undo_ = true;
  } else if (Shell("chattr +i '" + path_ + "' 2>/dev/null") == 0) {
    undo_ = true;
  } else {
    // undo_ stays false, so the destructor leaves the path alone.
    skip_reason_ = "running as root, which writes read-only files, and chattr +i is not available here";
  }
}

Unwritable::~Unwritable() {
  if (!undo_) return;
  if (geteuid() == 0) {
    // Even root cannot delete an immutable file, so this object must go before the scratch folder
    // that holds its path.
    Shell("chattr -i '" + path_ + "'");
  } else {
    std::error_code ec;
    // The error code overload keeps a path that is already gone from throwing out of the
    // destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  }
}

HeldOpenFile::HeldOpenFile(const std::string&)
    : skip_reason_("POSIX has no open that keeps other programs out of a file") {}

HeldOpenFile::~HeldOpenFile() = default;

std::optional<std::string> FullDiskPath() {
  if (std::filesystem::exists("/dev/full")) return "/dev/full";
  return std::nullopt;
}

std::optional<std::size_t> OpenHandleCount() {
  std::error_code ec;
  std::filesystem::directory_iterator fds("/proc/self/fd", ec);
  if (ec) return std::nullopt;
  // The listing's own descriptor is counted too, so compare two results rather than reading one as
  // exact.
  return static_cast<std::size_t>(std::distance(fds, std::filesystem::directory_iterator()));
}

std::optional<bool> HeldOpenSomewhere(const std::string&) { return std::nullopt; }

std::optional<std::filesystem::perms> NewFileMode() {
  // umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666 &
  // ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

std::optional<std::string> UnreadableFilePath() {
  // Opens for reading, but reading from its start fails with an I/O error.
  if (std::filesystem::exists("/proc/self/mem")) return "/proc/self/mem";
  return std::nullopt;
}

std::string StopPlacing(const std::string& folder, const std::vector<std::string>& names, std::size_t placed) {
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    // Shared by reference among all the writers, so it counts over the whole set; declared first
    // to outlive them.
    std::size_t count = 0;
    std::vector<std::unique_ptr<LineWriter>> writers;
    std::vector<LineWriter*> set;
    for (const std::string& name : names) {
      writers.push_back(std::make_unique<StoppingWriter>(RealFileSystem().Create(folder + "/" + name), count, placed));
      writers.back()->WriteLine("new");
      set.push_back(writers.back().get());
    }
    CommitTogether(set);
    ::_exit(0);
  }
  // Waiting reaps the child and ensures that it has finished with the files before the caller
  // looks at them.
  int status = 0;
  ::waitpid(child, &status, 0);
  return {};
}

}  // namespace quarvel::testing
