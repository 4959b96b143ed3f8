// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps two windows from saving the settings file at the same time: an
// advisory lock on a file beside it, taken with the platform's own call.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quarvel {

// A save never waits longer than this for another window's save to end.
inline constexpr std::chrono::milliseconds kSettingsLockWait{2000};

// The lock is held from construction to destruction. Its file, the settings
// path with ".lock" added, stays behind on purpose: only the lock on it
// counts, and the system drops that with the process holding it, so a
// window that crashed while saving blocks no later save. Deleting the file
// instead would let a waiter lock a file that the next saver no longer sees.
class SettingsFileLock {
 public:
  // Waits up to wait for the lock, then raises Error(ErrorKind::SettingsFileBusy)
  // naming settings_path. A lock file that cannot be opened or made raises
  // InOutError naming it. Where the file system keeps no locks the holder
  // goes ahead unguarded, as every save did before there was a lock.
  explicit SettingsFileLock(const std::string& settings_path, std::chrono::milliseconds wait = kSettingsLockWait);
  ~SettingsFileLock();
  SettingsFileLock(const SettingsFileLock&) = delete;
  SettingsFileLock& operator=(const SettingsFileLock&) = delete;

  static std::string LockPathFor(const std::string& settings_path) { return settings_path + ".lock"; }

 private:
  // The open lock file: a descriptor on POSIX, a HANDLE on Windows; -1 when
  // none is held.
  std::intptr_t handle_ = -1;
};

}  // namespace quarvel
