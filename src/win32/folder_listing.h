// SPDX-License-Identifier: GPL-3.0-or-later
// The folders and files of one folder as the browser column lists them,
// through the wide-character calls with the long-path prefix, so that paths
// longer than 260 characters and UNC paths work.
#pragma once

#include <string>
#include <vector>

namespace quarvel::win32 {

struct FolderEntries {
  std::vector<std::wstring> folders;  // without "." and ".."
  std::vector<std::wstring> files;    // no hidden and no system files
};

// Both lists sorted without regard to case. Returns the system error code,
// 0 on success.
unsigned long ListFolder(const std::wstring& folder, FolderEntries& entries);

// The path with the prefix that lifts the 260-character limit when it is
// that long: "\\?\C:\..." or "\\?\UNC\server\share\...".
std::wstring LongPath(const std::wstring& path);

// The folder's path joined with a name by exactly one separator.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

// The root of path: "C:\" or "\\server\share\".
std::wstring RootOf(const std::wstring& path);

// The folder above path; path itself when it is a root.
std::wstring ParentOf(const std::wstring& path);

}  // namespace quarvel::win32
