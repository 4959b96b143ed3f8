// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser column reads of the disk, and how paths are shaped on
// this system; one source file per platform. Paths are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quarvel::window_logic {

struct FolderContents {
  std::vector<std::string> folders;  // without "." and ".."
  std::vector<std::string> files;    // no hidden files, nor system files where there are such
};

class FolderSource {
 public:
  virtual ~FolderSource() = default;
  // Both lists sorted without regard to case. Raises InOutError when the
  // folder cannot be listed.
  virtual FolderContents List(const std::string& folder) const = 0;
  virtual bool IsFolder(const std::string& path) const = 0;
  // The folder above path; path itself when it is a root.
  virtual std::string ParentOf(const std::string& path) const = 0;
  // The last part of a path that is no root.
  virtual std::string NameOf(const std::string& path) const = 0;
  // The folder's path and a name joined by exactly one separator.
  virtual std::string Join(const std::string& folder, const std::string& name) const = 0;
  // The drive (on systems without drive letters the mounted volume) that
  // holds path, as the drive selector lists it.
  virtual std::string DriveOf(const std::string& path) const = 0;
  // The current folder's full path, made plain.
  virtual std::string Absolute(const std::string& path) const = 0;
};

// The system's own disks.
std::unique_ptr<FolderSource> SystemFolderSource();

}  // namespace quarvel::window_logic
