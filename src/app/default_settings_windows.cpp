// SPDX-License-Identifier: GPL-3.0-or-later
// The default settings on Windows: the program's classic install paths, with
// the parts list of the LDraw library that LDRAWDIR names, as LDraw programs
// take it.
#include <windows.h>

#include "convert/files/utf16.h"
#include "environment_variable.h"
#include "settings_file.h"

namespace quarvel {
namespace {

// The full path of the folder LDRAWDIR names, without a trailing separator;
// empty when it is unset or names no folder.
std::string LdrawFolderFromEnvironment() {
  const std::string env = LdrawDirVariable();
  if (env.empty()) return {};
  const std::wstring wide = Utf16FromUtf8(env);
  std::wstring full(MAX_PATH, L'\0');
  DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (n >= full.size()) {
    full.resize(n);
    n = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
  }
  if (n == 0 || n >= full.size()) return {};
  full.resize(n);
  // "C:\" keeps its separator; any other folder loses it.
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  const DWORD attributes = GetFileAttributesW(full.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return {};
  return Utf8FromUtf16(full);
}

}  // namespace

std::string LdrawDirVariable() { return EnvironmentVariable(L"LDRAWDIR"); }

Settings StartupDefaults() {
  Settings defaults{
      .mlcad_path = "c:\\ldraw\\apps\\mlcad\\mlcad.exe",
      .parts_list_path = "c:\\Ldraw\\parts.lst",
      .favorites_path = "c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt",
      .notepad_path = "c:\\windows\\notepad.exe",
      .ldd_path = "C:\\Programmi\\LEGO Company\\LEGO Digital Designer\\LDD.exe",
      .ldview_path = "c:\\Programmi\\LDView\\Ldview.exe",
      .sr3d_builder_path = "c:\\Programmi\\Sr 3D Builder\\SR3DBuilder.exe",
      .author = "Unknow",
  };
  if (const std::string ldraw = LdrawFolderFromEnvironment(); !ldraw.empty()) {
    defaults.parts_list_path = ldraw + (ldraw.back() == '\\' ? "" : "\\") + "parts.lst";
  }
  return defaults;
}

// The classic paths cost nothing to name.
Settings ConversionDefaults() { return StartupDefaults(); }

// Reset points MLCad and its favourites at the older install folder.
Settings ResetDefaults() {
  Settings defaults = StartupDefaults();
  defaults.mlcad_path = "c:\\mlcad320\\mlcad.exe";
  defaults.favorites_path = "c:\\mlcad320\\MLC_Favorites.txt";
  return defaults;
}

}  // namespace quarvel
