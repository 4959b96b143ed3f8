// SPDX-License-Identifier: GPL-3.0-or-later
// File conditions that tests set up to make real file operations fail. Each
// reports why it cannot be set up on this platform or for this user; the
// test then skips with that reason instead of passing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvel::testing {

// Makes an existing file refuse writing, or a folder refuse new files, for as
// long as the object lives.
class Unwritable {
 public:
  explicit Unwritable(std::string path);
  ~Unwritable();
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  // Empty when the path now refuses writing; else why it could not be made so.
  const std::string& SkipReason() const { return skip_reason_; }
  bool Ok() const { return skip_reason_.empty(); }

 private:
  std::string path_;
  std::string skip_reason_;
  bool undo_ = false;
};

// Holds a file open the way another program does that lets nobody else open
// it, for as long as the object lives.
class HeldOpenFile {
 public:
  explicit HeldOpenFile(const std::string& path);
  ~HeldOpenFile();
  HeldOpenFile(const HeldOpenFile&) = delete;
  HeldOpenFile& operator=(const HeldOpenFile&) = delete;
  const std::string& SkipReason() const { return skip_reason_; }

 private:
  [[maybe_unused]] void* handle_ = nullptr;  // the Windows handle; unused elsewhere
  std::string skip_reason_;
};

// A path whose every write fails because the disk is full, when the platform
// has one.
std::optional<std::string> FullDiskPath();

// How many files and other handles the process holds open now, when the
// platform can say.
std::optional<std::size_t> OpenHandleCount();

// Whether any program still holds the existing file path open, where the
// platform can tell (Windows refuses an open that shares nothing then).
std::optional<bool> HeldOpenSomewhere(const std::string& path);

// The permission bits a new file gets, where files have them (not on
// Windows, which also has no everyday symbolic links).
std::optional<std::filesystem::perms> NewFileMode();

// A file that exists but whose reading fails, when the platform has one.
std::optional<std::string> UnreadableFilePath();

// Writes "new" as the next version of each of names in folder and puts them
// in place together in a process that ends, as a kill would end it, once
// placed of them are in place. Empty, or why this platform cannot (Windows
// has no fork).
std::string StopPlacing(const std::string& folder, const std::vector<std::string>& names, std::size_t placed);

}  // namespace quarvel::testing
