// SPDX-License-Identifier: GPL-3.0-or-later
// File conditions on POSIX. Root writes files without write permission, so
// there an unwritable file or folder needs the immutable attribute.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/file_conditions.h"

namespace quarvel::testing {
namespace {

int Shell(const std::string& command) { return std::system(command.c_str()); }

}  // namespace

Unwritable::Unwritable(std::string path) : path_(std::move(path)) {
  if (geteuid() != 0) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    undo_ = true;
  } else if (Shell("chattr +i '" + path_ + "' 2>/dev/null") == 0) {
    undo_ = true;
  } else {
    skip_reason_ = "running as root, which writes read-only files, and chattr +i is not available here";
  }
}

Unwritable::~Unwritable() {
  if (!undo_) return;
  if (geteuid() == 0) {
    Shell("chattr -i '" + path_ + "'");
  } else {
    std::error_code ec;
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
  return static_cast<std::size_t>(std::distance(fds, std::filesystem::directory_iterator()));
}

std::optional<bool> HeldOpenSomewhere(const std::string&) { return std::nullopt; }

std::optional<std::filesystem::perms> NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

std::optional<std::string> UnreadableFilePath() {
  // Opens for reading, but reading from its start fails with an I/O error.
  if (std::filesystem::exists("/proc/self/mem")) return "/proc/self/mem";
  return std::nullopt;
}

}  // namespace quarvel::testing
