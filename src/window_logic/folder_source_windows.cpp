// SPDX-License-Identifier: GPL-3.0-or-later
// Folders on Windows: FindFirstFileExW without short names, one pass per
// folder, through the long-path prefix, so that paths longer than 260
// characters and UNC paths work; a drive is "C:\" or "\\server\share\".
#include <windows.h>

#include <algorithm>

#include "convert/files/errors.h"
#include "convert/files/long_path.h"
#include "convert/files/utf16.h"
#include "window_logic/folder_source.h"

namespace quarvel::window_logic {
namespace {

// An ordinal comparison does not depend on the user's locale. Names that differ only in case count
// as equal here.
bool LessIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_LESS_THAN;
}

// Works on the text alone, without asking the disk. "C:\a\b" gives "C:\", and "\\server\share\a"
// gives "\\server\share\". A share named without its last separator gets one, so the result ends
// in a separator either way.
std::string RootOf(const std::string& path) {
  if (path.starts_with("\\\\")) {
    // \\server\share\ : the fourth separator ends it.
    std::size_t end = path.find('\\', 2);
    if (end != std::string::npos) end = path.find('\\', end + 1);
    return end == std::string::npos ? path + "\\" : path.substr(0, end + 1);
  }
  return path.substr(0, std::min<std::size_t>(path.size(), 2)) + "\\";
}

// Sorts the caller's list in place, while the names are still the UTF-16 that the comparison
// takes.
std::vector<std::string> Utf8Names(std::vector<std::wstring>& names) {
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  std::vector<std::string> utf8;
  utf8.reserve(names.size());
  for (const std::wstring& name : names) utf8.push_back(Utf8FromUtf16(name));
  return utf8;
}

class WindowsFolderSource : public FolderSource {
 public:
  FolderContents List(const std::string& folder) const override {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileExW(SystemPath(Join(folder, "*")).c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) throw InOutError(int(GetLastError()), folder);
    std::vector<std::wstring> folders, files;
    // FindFirstFileExW has already filled found with the first entry, so it must be handled before
    // FindNextFileW overwrites it.
    do {
      const std::wstring name = found.cFileName;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        // Folders are listed even when hidden or system; those attributes are tested for files
        // only.
        if (name != L"." && name != L"..") folders.push_back(name);
      } else if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
        files.push_back(name);
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return {Utf8Names(folders), Utf8Names(files)};
  }

  bool IsFolder(const std::string& path) const override {
    const DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it must be ruled
    // out or a missing path would pass as a folder.
    return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }

  // A root gives itself, which is what ends the climb in FolderBrowser::Enter.
  std::string ParentOf(const std::string& path) const override {
    const std::string root = RootOf(path);
    std::string trimmed = path;
    while (trimmed.size() > root.size() && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
    if (trimmed.size() <= root.size()) return root;
    const auto last = trimmed.find_last_of("\\/");
    // Cutting at a separator that belongs to the root would leave "C:" instead of "C:\". For
    // "C:\a" the separator is at 2 and the root is 3 long, so the root is returned; "C:\a\b" has
    // it at 4 and gives "C:\a".
    if (last == std::string::npos || last + 1 <= root.size()) return root;
    return trimmed.substr(0, last);
  }

  // Without a separator npos + 1 wraps to 0, and the whole path is the name.
  std::string NameOf(const std::string& path) const override { return path.substr(path.find_last_of("\\/") + 1); }

  std::string Join(const std::string& folder, const std::string& name) const override {
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
  }

  // RootOf needs a drive or share at the front, so a relative path is made absolute first.
  std::string DriveOf(const std::string& path) const override { return RootOf(Absolute(path)); }

  // A root keeps its "\"; any other folder loses a trailing one.
  std::string Absolute(const std::string& path) const override {
    const std::wstring wide = Utf16FromUtf8(path.empty() ? "." : path);
    // Called with no buffer, GetFullPathNameW returns the size needed including the terminating
    // null, or 0 on failure, in which case the path goes back unchanged.
    std::wstring full(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    if (full.empty()) return path;
    // The second call returns the length without the null, so the resize cuts it off.
    full.resize(GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr));
    std::string plain = Utf8FromUtf16(full);
    while (plain.size() > RootOf(plain).size() && plain.back() == '\\') plain.pop_back();
    return plain;
  }
};

}  // namespace

std::unique_ptr<FolderSource> SystemFolderSource() { return std::make_unique<WindowsFolderSource>(); }

}  // namespace quarvel::window_logic
