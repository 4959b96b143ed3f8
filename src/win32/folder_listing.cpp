// SPDX-License-Identifier: GPL-3.0-or-later
// FindFirstFileExW without short names, one pass per folder.
#include "folder_listing.h"

#include <windows.h>

#include <algorithm>

namespace quarvel::win32 {
namespace {

// Turns a folder path into sorted name lists and does the path arithmetic around it. ListFolder
// joins the folder with "*", sends the result through LongPath, splits the hits into folders and
// files, and sorts both with this ordinal comparison, which does not depend on the user's locale.
// The path functions work on the text alone and never touch the disk; ParentOf relies on RootOf to
// know where to stop.
bool LessIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_LESS_THAN;
}

}  // namespace

std::wstring LongPath(const std::wstring& path) {
  // Paths shorter than 248 characters (260 - 12) stay as they are, and a prefixed path is not
  // prefixed twice.
  if (path.size() < MAX_PATH - 12 || path.starts_with(L"\\\\?\\")) return path;
  // The two leading backslashes are dropped, as the UNC prefix replaces them.
  if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
  return L"\\\\?\\" + path;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/') return folder + name;
  return folder + L"\\" + name;
}

std::wstring RootOf(const std::wstring& path) {
  if (path.starts_with(L"\\\\")) {
    // \\server\share\ : the fourth separator ends it.
    std::size_t end = path.find(L'\\', 2);
    if (end != std::wstring::npos) end = path.find(L'\\', end + 1);
    return end == std::wstring::npos ? path + L"\\" : path.substr(0, end + 1);
  }
  return path.substr(0, std::min<std::size_t>(path.size(), 2)) + L"\\";
}

std::wstring ParentOf(const std::wstring& path) {
  const std::wstring root = RootOf(path);
  std::wstring trimmed = path;
  while (trimmed.size() > root.size() && trimmed.back() == L'\\') trimmed.pop_back();
  if (trimmed.size() <= root.size()) return root;
  const auto last = trimmed.find_last_of(L'\\');
  // A root keeps its separator: for "C:\a" the last one is at 2, and 2 + 1 <= 3 gives "C:\", while
  // "C:\a\b" gives "C:\a".
  if (last == std::wstring::npos || last + 1 <= root.size()) return root;
  return trimmed.substr(0, last);
}

unsigned long ListFolder(const std::wstring& folder, FolderEntries& entries) {
  // Cleared first, so a failed search leaves empty lists and not those of an earlier folder.
  entries = {};
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW(LongPath(JoinPath(folder, L"*")).c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return GetLastError();
  do {
    const std::wstring name = found.cFileName;
    // Hidden and system folders are kept; only files are filtered by those attributes.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (name != L"." && name != L"..") entries.folders.push_back(name);
    } else if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
      entries.files.push_back(name);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(entries.folders.begin(), entries.folders.end(), LessIgnoringCase);
  std::sort(entries.files.begin(), entries.files.end(), LessIgnoringCase);
  return 0;
}

}  // namespace quarvel::win32
