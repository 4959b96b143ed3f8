// SPDX-License-Identifier: GPL-3.0-or-later
// Folders on POSIX systems: names starting with "." are hidden, and a
// "drive" is the mounted volume, found where the device number changes.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "convert/files/errors.h"
#include "convert/files/system_files.h"
#include "window_logic/folder_source.h"

namespace quarvel::window_logic {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Without regard to ASCII case, then by bytes, so that the order is total.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const auto fold = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), fold)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), fold)) return false;
  return a < b;
}

class PosixFolderSource : public FolderSource {
 public:
  FolderContents List(const std::string& folder) const override {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
      const int error = errno;
      throw InOutError(system_files::InOutCode(error, folder), folder);
    }
    FolderContents contents;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.empty() || name[0] == '.') continue;
      // Links are followed: a link to a folder is a folder, a dangling one is not shown.
      struct stat facts {};
      if (stat(Join(folder, name).c_str(), &facts) != 0) continue;
      if (S_ISDIR(facts.st_mode)) {
        contents.folders.push_back(name);
      } else if (S_ISREG(facts.st_mode)) {
        contents.files.push_back(name);
      }
    }
    closedir(dir);
    std::sort(contents.folders.begin(), contents.folders.end(), LessIgnoringCase);
    std::sort(contents.files.begin(), contents.files.end(), LessIgnoringCase);
    return contents;
  }

  bool IsFolder(const std::string& path) const override {
    struct stat facts {};
    return !path.empty() && stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
  }

  std::string ParentOf(const std::string& path) const override {
    const auto last = path.find_last_of('/');
    if (last == std::string::npos || path == "/") return path;
    return last == 0 ? "/" : path.substr(0, last);
  }

  std::string NameOf(const std::string& path) const override { return path.substr(path.find_last_of('/') + 1); }

  std::string Join(const std::string& folder, const std::string& name) const override {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
  }

  // The highest folder above path on the same device.
  std::string DriveOf(const std::string& path) const override {
    std::string drive = Absolute(path);
    struct stat facts {};
    while (stat(drive.c_str(), &facts) != 0 && ParentOf(drive) != drive) drive = ParentOf(drive);
    for (std::string parent = ParentOf(drive); parent != drive; parent = ParentOf(drive)) {
      struct stat above {};
      if (stat(parent.c_str(), &above) != 0 || above.st_dev != facts.st_dev) break;
      drive = parent;
    }
    return drive;
  }

  // Without "." and ".." parts and a trailing "/"; links are kept as named.
  std::string Absolute(const std::string& path) const override {
    std::error_code error;
    std::string plain = std::filesystem::absolute(path.empty() ? "." : path, error).lexically_normal().string();
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    return plain.empty() ? "/" : plain;
  }
};

}  // namespace

std::unique_ptr<FolderSource> SystemFolderSource() { return std::make_unique<PosixFolderSource>(); }

}  // namespace quarvel::window_logic
