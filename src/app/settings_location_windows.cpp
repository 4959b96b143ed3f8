// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the settings file sits beside the executable when the program
// may keep it there (an unpacked zip); a program installed under Program
// Files may not write beside itself, so its settings go to the user's
// roaming application data.
#include <windows.h>
#include <shlobj.h>

#include "convert/files/errors.h"
#include "convert/files/system_files.h"
#include "convert/files/text_file.h"
#include "convert/files/utf16.h"
#include "environment_variable.h"
#include "settings_file.h"

namespace quarvel {
namespace {

// Whether a new file can be made in folder, asked by making one: the
// folder's access rules, a read-only medium and Windows' own protection of
// Program Files all show up only then.
bool FolderTakesNewFiles(const std::string& folder) {
  const std::wstring probe = Utf16FromUtf8(folder) + L".Quarvel-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  // One left by a process of the same number would also have been made.
  if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
  CloseHandle(handle);
  return true;
}

// %APPDATA%, else the system's roaming application data folder; no trailing
// separator.
std::string RoamingAppDataFolder() {
  std::string folder = EnvironmentVariable(L"APPDATA");
  if (folder.empty()) {
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known))) folder = Utf8FromUtf16(known);
    CoTaskMemFree(known);
  }
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// Makes folder and every missing folder above it; the system error code of
// the first failure, or 0.
DWORD MakeFolders(const std::wstring& folder) {
  if (CreateDirectoryW(folder.c_str(), nullptr)) return 0;
  DWORD error = GetLastError();
  if (error == ERROR_PATH_NOT_FOUND) {
    const auto parent = folder.find_last_of(L"\\/");
    if (parent == std::wstring::npos || parent == 0) return error;
    if ((error = MakeFolders(folder.substr(0, parent))) != 0) return error;
    if (CreateDirectoryW(folder.c_str(), nullptr)) return 0;
    error = GetLastError();
  }
  if (error == ERROR_ALREADY_EXISTS) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return 0;
    // A file stands where the folder should be.
    return ERROR_PATH_NOT_FOUND;
  }
  return error;
}

}  // namespace

std::string SettingsFilePathFor(const std::string& executable_folder) {
  const std::string beside = executable_folder + kSettingsFileName;
  if (RealFileSystem().FileExists(beside) || FolderTakesNewFiles(executable_folder)) return beside;
  return RoamingAppDataFolder() + "\\Quarvel\\" + kSettingsFileName;
}

void CreateSettingsFolder(const std::string& path) {
  const std::wstring wide = Utf16FromUtf8(path);
  const auto slash = wide.find_last_of(L"\\/");
  // A drive's root ("C:\") or a bare name needs no folder made.
  if (slash == std::wstring::npos || slash == 0 || wide[slash - 1] == L':') return;
  const std::wstring folder = wide.substr(0, slash);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
  if (const DWORD error = MakeFolders(folder); error != 0) {
    throw InOutError(system_files::InOutCode(static_cast<int>(error), path), path, static_cast<int>(error));
  }
}

}  // namespace quarvel
