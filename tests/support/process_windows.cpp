// SPDX-License-Identifier: GPL-3.0-or-later
// Running a program on Windows: CreateProcessW with a quoted command line,
// output caught in temporary files.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "convert/files/utf16.h"
#include "support/process.h"

namespace quarvel::testing {
namespace {

// Quotes one argument so that the C runtime's parsing gives it back whole.
std::wstring Quoted(const std::wstring& arg) {
  // An empty argument is quoted too, since without quotes it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only in front of a quote. One backslash and a quote become three
    // backslashes and a quote (1 * 2 + 1); before any other character the backslashes go out
    // unchanged.
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  // Backslashes at the end are doubled, so that the closing quote is not taken as an escaped one.
  out.append(backslashes * 2, L'\\');
  out.push_back(L'"');
  return out;
}

HANDLE InheritableTemporary(const std::wstring& path) {
  // TRUE makes the handle inheritable; without it the child could not write to the file.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_TEMPORARY, nullptr);
}

// A console program's text output ends its lines with CR LF here.
std::string TakeText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Drops a CR only when an LF follows: "a\r\nb\r" becomes "a\nb\r".
    if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n') text.push_back(bytes[i]);
  }
  return text;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                         const Environment& environment) {
  // The child inherits this process's environment, changed for its start.
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved;
  for (const auto& [name, value] : environment) {
    const std::wstring wide_name = Utf16FromUtf8(name);
    std::optional<std::wstring> old;
    // The first call gives the size with the final null, the second the length without it: 4 and
    // then 3 for "abc". An unset variable gives 0 and is saved as no value.
    if (const DWORD n = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0); n > 0) {
      old.emplace(n, L'\0');
      old->resize(GetEnvironmentVariableW(wide_name.c_str(), old->data(), n));
    }
    saved.emplace_back(wide_name, old);
    SetEnvironmentVariableW(wide_name.c_str(), Utf16FromUtf8(value).c_str());
  }
  const auto stem =
      std::filesystem::temp_directory_path() /
      ("quarvel-process-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64()));
  const std::filesystem::path out_path = stem.wstring() + L".out", err_path = stem.wstring() + L".err";
  HANDLE out = InheritableTemporary(out_path.wstring());
  HANDLE err = InheritableTemporary(err_path.wstring());

  std::wstring command_line = Quoted(Utf16FromUtf8(program));
  for (const auto& arg : args) command_line += L" " + Quoted(Utf16FromUtf8(arg));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  ProcessResult result;
  const std::wstring wide_folder = Utf16FromUtf8(folder);
  // CreateProcessW may write into the command line, so it gets the string's own buffer. With no
  // application name given, the program is taken from the first word. TRUE lets the child inherit
  // the two file handles.
  if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, wide_folder.c_str(), &startup,
                     &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // Put back only after the child has started, since it copies the environment at its start. A
  // null value removes a variable that was not set before.
  for (const auto& [name, old] : saved) SetEnvironmentVariableW(name.c_str(), old ? old->c_str() : nullptr);
  // Closed before TakeText: the files were opened without delete sharing, so an open handle would
  // keep them from being removed.
  CloseHandle(out);
  CloseHandle(err);
  result.out = TakeText(out_path);
  result.err = TakeText(err_path);
  return result;
}

bool OnWindows() { return true; }

}  // namespace quarvel::testing
