// SPDX-License-Identifier: GPL-3.0-or-later
// The running executable's folder on Linux, from /proc.
#include <filesystem>
#include <system_error>

#include "executable_path.h"

namespace quarvel {

std::string ExecutableFolder() {
  std::error_code ec;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) return "./";
  return path.substr(0, path.find_last_of('/') + 1);
}

}  // namespace quarvel
