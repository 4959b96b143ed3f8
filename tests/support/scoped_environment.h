// SPDX-License-Identifier: GPL-3.0-or-later
// Environment variables set for one test and put back afterwards. On Windows
// through the system's UTF-16 calls, which is where the program reads them.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "convert/files/utf16.h"
#endif

namespace quarvel::testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Put(name, value ? value->c_str() : nullptr);
  }

  // Sets name to value, or unsets it when value is null.
  void Set(const std::string& name, const char* value) {
    if (!saved_.contains(name)) saved_[name] = Get(name);
    Put(name, value);
  }

 private:
#ifdef _WIN32
  static std::optional<std::string> Get(const std::string& name) {
    const std::wstring wide = Utf16FromUtf8(name);
    const DWORD n = GetEnvironmentVariableW(wide.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring value(n, L'\0');
    value.resize(GetEnvironmentVariableW(wide.c_str(), value.data(), n));
    return Utf8FromUtf16(value);
  }
  static void Put(const std::string& name, const char* value) {
    SetEnvironmentVariableW(Utf16FromUtf8(name).c_str(), value != nullptr ? Utf16FromUtf8(value).c_str() : nullptr);
  }
#else
  static std::optional<std::string> Get(const std::string& name) {
    const char* old = std::getenv(name.c_str());
    return old != nullptr ? std::optional<std::string>(old) : std::nullopt;
  }
  static void Put(const std::string& name, const char* value) {
    if (value != nullptr)
      setenv(name.c_str(), value, 1);
    else
      unsetenv(name.c_str());
  }
#endif

  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quarvel::testing
