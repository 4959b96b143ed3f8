// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as Windows users type it: the UTF-16 command line taken
// apart by the system (argv holds the arguments in the ANSI code page, which
// loses characters), "/?" and "-?" for the help, name patterns expanded by the
// program because cmd leaves them to it, and the console written in UTF-16
// so that its code page stays as the user set it.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "command_line.h"
#include "console_stream_windows.h"
#include "convert/files/long_path.h"
#include "convert/files/utf16.h"

namespace quarvel {
namespace {

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The files (not folders, not hidden files, as "dir" lists them) that match
// the pattern's last part, each with the pattern's folder part as typed.
// Only the last part may hold "*" and "?".
std::vector<std::string> FilesMatching(const std::string& pattern) {
  const std::size_t cut = pattern.find_last_of("\\/:");
  const std::string folder = cut == std::string::npos ? std::string() : pattern.substr(0, cut + 1);
  std::vector<std::string> files;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW(SystemPath(pattern).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN)) != 0) continue;
    files.push_back(folder + Utf8FromUtf16(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The file system's order is its own (and differs between NTFS, FAT and
  // network drives): sort by name, ignoring letter case, ties by case.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::wstring wa = Utf16FromUtf8(a), wb = Utf16FromUtf8(b);
    const int order =
        CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()), TRUE);
    return order != CSTR_EQUAL ? order == CSTR_LESS_THAN : wa < wb;
  });
  return files;
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromUtf16(wide[i]));
  LocalFree(wide);
  // No file is named "/?" or "-?": "?" is not allowed in names.
  for (auto arg = args.begin() + 1; arg < args.end(); ++arg) {
    if (*arg == "/?" || *arg == "-?") *arg = "--help";
  }
  return args;
}

void UseUtf8Console() { static const ConsoleStreams kStreams; }

std::vector<std::string> ExpandPagePatterns(const std::vector<std::string>& pages) {
  std::vector<std::string> expanded;
  for (const std::string& page : pages) {
    std::vector<std::string> files = IsPattern(page) ? FilesMatching(page) : std::vector<std::string>();
    // A pattern that matches nothing stays, and fails as the page it names.
    if (files.empty()) files.push_back(page);
    expanded.insert(expanded.end(), files.begin(), files.end());
  }
  return expanded;
}

}  // namespace quarvel
