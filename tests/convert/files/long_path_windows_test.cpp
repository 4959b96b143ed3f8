// SPDX-License-Identifier: GPL-3.0-or-later
// The form Win32 file calls get a path in: plain while it is short, absolute
// with "\\?\" once long, tidied first since the prefix turns tidying off.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "convert/files/long_path.h"
#include "convert/files/utf16.h"

namespace {

using quarvel::SystemPath;

std::wstring CurrentFolder() {
  wchar_t folder[MAX_PATH];
  const DWORD n = GetCurrentDirectoryW(MAX_PATH, folder);
  std::wstring text(folder, n);
  if (!text.empty() && text.back() != L'\\') text += L'\\';
  return text;
}

TEST(LongPathTest, EveryKindOfPathTakesTheLongForm) {
  struct Case {
    std::string path;
    std::wstring expected;
  };
  const Case cases[] = {
      {"C:\\models\\9120-1.htm", L"\\\\?\\C:\\models\\9120-1.htm"},
      {"C:/models/9120-1.htm", L"\\\\?\\C:\\models\\9120-1.htm"},
      {"C:\\models\\old\\..\\.\\9120-1.htm", L"\\\\?\\C:\\models\\9120-1.htm"},
      {"models/9120-1.htm", L"\\\\?\\" + CurrentFolder() + L"models\\9120-1.htm"},
      {"\\\\server\\share\\9120-1.htm", L"\\\\?\\UNC\\server\\share\\9120-1.htm"},
      {"//server/share/sets/../9120-1.htm", L"\\\\?\\UNC\\server\\share\\9120-1.htm"},
      // Already in a namespace: taken as spelt, "/" and all.
      {"\\\\?\\C:\\models/9120-1.htm", L"\\\\?\\C:\\models/9120-1.htm"},
      {"\\\\?\\UNC\\server\\share\\x", L"\\\\?\\UNC\\server\\share\\x"},
      {"\\\\.\\NUL", L"\\\\.\\NUL"},
      {"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemPath(c.path, 0), c.expected) << c.path;
}

TEST(LongPathTest, OnlyLongPathsChange) {
  for (const std::string path :
       {"C:/models/9120-1.htm", "9120-1.htm", "..\\9120-1.htm", "NUL", "\\\\server\\share\\x"}) {
    EXPECT_EQ(SystemPath(path), quarvel::Utf16FromUtf8(path)) << path;
  }
  const std::string folder = "C:\\" + std::string(150, 'a') + "\\" + std::string(150, 'b');
  EXPECT_EQ(SystemPath(folder + "/x.htm"), L"\\\\?\\" + quarvel::Utf16FromUtf8(folder) + L"\\x.htm");
  // Short, but long once the current folder is put before it.
  const std::string relative(200, 'c');
  if (CurrentFolder().size() + relative.size() >= quarvel::kLongestPlainPath) {
    EXPECT_EQ(SystemPath(relative).substr(0, 4), L"\\\\?\\");
  }
}

}  // namespace
