// SPDX-License-Identifier: GPL-3.0-or-later
// File conditions on Windows: the read-only attribute, an open that shares
// nothing, and the process's handle count.
#include <windows.h>

#include "convert/files/utf16.h"
#include "support/file_conditions.h"

namespace quarvel::testing {

// Makes Windows refuse file operations through the read-only attribute and through opens that
// share nothing. Each object undoes its condition when destroyed, and only if it was really set
// up. Paths come in as UTF-8 and are converted for the wide system calls. Conditions without a
// counterpart here answer with an empty optional or a reason to skip.
Unwritable::Unwritable(std::string path) : path_(std::move(path)) {
  const std::wstring wide = Utf16FromUtf8(path_);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so without the first check a missing path would
  // pass for a folder.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    skip_reason_ = "on Windows the read-only attribute does not keep new files out of a folder";
    return;
  }
  if (!SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY)) {
    skip_reason_ = "the read-only attribute could not be set";
    return;
  }
  // Set before the probe, so that the attribute is cleared even when the probe finds the file
  // still writable.
  undo_ = true;
  // Wine maps the attribute to the file's Unix permissions, which root
  // ignores: check that writing is really refused.
  HANDLE probe = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  // OPEN_EXISTING does not truncate, so a probe that succeeds leaves the content as it was.
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    skip_reason_ = "a read-only file is still writable here (Wine running as root)";
  }
}

Unwritable::~Unwritable() {
  if (undo_) SetFileAttributesW(Utf16FromUtf8(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
}

HeldOpenFile::HeldOpenFile(const std::string& path) {
  // Share mode 0 also makes this open fail when another handle already has the file open for
  // reading or writing.
  HANDLE handle =
      CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    skip_reason_ = "the file could not be opened to hold it";
  } else {
    // Stored only on success: INVALID_HANDLE_VALUE is not null, and the destructor closes whatever
    // is not null.
    handle_ = handle;
  }
}

HeldOpenFile::~HeldOpenFile() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

std::optional<std::string> FullDiskPath() { return std::nullopt; }

std::optional<std::size_t> OpenHandleCount() {
  DWORD count = 0;
  // A process always holds some handles: Wine answers 0, which says nothing.
  if (!GetProcessHandleCount(GetCurrentProcess(), &count) || count == 0) return std::nullopt;
  return count;
}

std::optional<bool> HeldOpenSomewhere(const std::string& path) {
  HANDLE handle =
      CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    // Closed at once, or the probe itself would keep others out.
    CloseHandle(handle);
    return false;
  }
  // Only a sharing violation means held; another error, such as a missing file, gives false.
  return GetLastError() == ERROR_SHARING_VIOLATION;
}

std::optional<std::filesystem::perms> NewFileMode() { return std::nullopt; }

std::optional<std::string> UnreadableFilePath() { return std::nullopt; }

std::string StopPlacing(const std::string&, const std::vector<std::string>&, std::size_t) {
  return "no fork here to end a process part-way through a commit";
}

}  // namespace quarvel::testing
