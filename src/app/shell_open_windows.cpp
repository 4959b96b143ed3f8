// SPDX-License-Identifier: GPL-3.0-or-later
// The shell-open layer on Windows: ShellExecuteW with the verb "open", the
// target in UTF-16 so that any name works. Needs no toolkit, so the Qt and
// the Win32 windows share it and the cross build tests it on its own.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "convert/files/utf16.h"
#include "shell_open.h"

namespace quarvel {
namespace {

// Why the shell could not open target, by its result code.
ShellFailure Failure(bool starting, const std::string& target, INT_PTR code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {starting, Error(ErrorKind::FileNotFound, target)};
    case ERROR_ACCESS_DENIED: return {starting, Error(ErrorKind::AccessDenied, target)};
    case ERROR_BAD_FORMAT: return {starting, Error(ErrorKind::NotAProgram, target)};
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE: return {starting, Error(ErrorKind::NoProgramForFile, target)};
    default: return {starting, InOutError(int(code), target, int(code))};
  }
}

class PlatformShellOpener final : public ShellOpener {
 public:
  ShellResult Open(const std::string& target) override {
    if (target.empty()) return {};
    const INT_PTR result = Execute(target, nullptr, nullptr);
    // Values above 32 mean success.
    if (result > 32) return {};
    return Failure(false, target, result);
  }

  ShellResult Start(const std::string& program, const std::string& argument, const std::string& folder) override {
    // Quoted, so that a model path with spaces stays one argument; a path
    // holds no quote of its own on Windows.
    const std::wstring parameters = L"\"" + Utf16FromUtf8(argument) + L"\"";
    const std::wstring directory =
        Utf16FromUtf8(folder.empty() ? program.substr(0, program.find_last_of("\\/") + 1) : folder);
    const INT_PTR result = Execute(program, argument.empty() ? nullptr : parameters.c_str(),
                                   directory.empty() ? nullptr : directory.c_str());
    if (result > 32) return {};
    return Failure(true, program, result);
  }

 private:
  static INT_PTR Execute(const std::string& target, const wchar_t* parameters, const wchar_t* folder) {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", Utf16FromUtf8(target).c_str(), parameters, folder, SW_SHOW));
  }
};

}  // namespace

ShellOpener& SystemShellOpener() {
  static PlatformShellOpener opener;
  return opener;
}

}  // namespace quarvel
