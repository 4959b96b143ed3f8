// The running executable's folder, per platform.
#include "executable_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace quarvel {

// Asks the system for the program's own path and cuts it just after the last separator, so that a
// file name can be appended directly.
std::string ExecutableFolder() {
#ifdef _WIN32
  char buffer[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  std::string path(buffer, n);
  return path.substr(0, path.find_last_of("\\/") + 1);
#else
  std::error_code ec;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  // Without a readable link the current folder stands in, also ending in its separator.
  if (ec) return "./";
  // For "/usr/bin/quarvel" the last slash is at 8, so 9 characters, "/usr/bin/", remain.
  return path.substr(0, path.find_last_of('/') + 1);
#endif
}

}  // namespace quarvel
