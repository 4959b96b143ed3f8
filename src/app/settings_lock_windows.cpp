// SPDX-License-Identifier: GPL-3.0-or-later
// The settings lock on Windows: the lock file opened without sharing, which
// no other open can get past until the handle is closed.
#include "settings_lock.h"

#include <windows.h>

#include "convert/files/errors.h"
#include "convert/files/long_path.h"
#include "convert/files/system_files.h"

namespace quarvel {
namespace {

constexpr DWORD kRetryPauseMs = 20;

}  // namespace

SettingsFileLock::SettingsFileLock(const std::string& settings_path, std::chrono::milliseconds wait) {
  const std::string lock_path = LockPathFor(settings_path);
  const std::wstring system_path = SystemPath(lock_path);
  const auto give_up = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Read access is enough to hold the file, so a read-only one still
    // serves.
    const HANDLE handle =
        CreateFileW(system_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(handle);
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) {
      throw InOutError(system_files::InOutCode(static_cast<int>(error), lock_path), lock_path, static_cast<int>(error));
    }
    if (std::chrono::steady_clock::now() >= give_up) throw Error(ErrorKind::SettingsFileBusy, settings_path);
    Sleep(kRetryPauseMs);
  }
}

SettingsFileLock::~SettingsFileLock() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace quarvel
