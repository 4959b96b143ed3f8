// SPDX-License-Identifier: GPL-3.0-or-later
// The settings lock on POSIX: flock on the lock file, which ends with the
// open file itself, also between two opens in one process.
#include "settings_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "convert/files/errors.h"
#include "convert/files/system_files.h"

namespace quarvel {
namespace {

constexpr std::chrono::milliseconds kRetryPause{20};

}  // namespace

SettingsFileLock::SettingsFileLock(const std::string& settings_path, std::chrono::milliseconds wait) {
  const std::string lock_path = LockPathFor(settings_path);
  // Read access is enough for flock, so a lock file made read-only still
  // serves.
  int fd = -1;
  do {
    fd = ::open(lock_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    throw InOutError(system_files::InOutCode(error, lock_path), lock_path, error);
  }

  const auto give_up = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == ENOLCK || error == EOPNOTSUPP) break;  // held unguarded, see the header
    if (error != EWOULDBLOCK && error != EINTR) {
      ::close(fd);
      throw InOutError(system_files::InOutCode(error, lock_path), lock_path, error);
    }
    if (std::chrono::steady_clock::now() >= give_up) {
      ::close(fd);
      throw Error(ErrorKind::SettingsFileBusy, settings_path);
    }
    std::this_thread::sleep_for(kRetryPause);
  }
  handle_ = fd;
}

SettingsFileLock::~SettingsFileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace quarvel
