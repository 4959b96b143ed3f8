// SPDX-License-Identifier: GPL-3.0-or-later
// The real file system, counting the files opened and the folders listed,
// for tests of what is read once and what again.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel::testing {

class CountingFileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& path) override { return RealFileSystem().FileExists(path); }
  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    ++opened[path];
    return RealFileSystem().OpenForReading(path);
  }
  std::unique_ptr<LineWriter> Create(const std::string& path) override { return RealFileSystem().Create(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return RealFileSystem().SameFile(a, b); }
  std::string Identity(const std::string& path) override { return RealFileSystem().Identity(path); }
  std::string ChangeStamp(const std::string& folder) override { return RealFileSystem().ChangeStamp(folder); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    ++files_listed[folder];
    return RealFileSystem().FileNamesIn(folder);
  }
  std::vector<std::string> FolderNamesIn(const std::string& folder) override {
    ++folders_listed[folder];
    return RealFileSystem().FolderNamesIn(folder);
  }

  // Opens of the files whose name, without their folder, is name.
  int OpenedNamed(const std::string& name) const {
    int count = 0;
    for (const auto& [path, times] : opened) {
      if (std::filesystem::path(path).filename() == name) count += times;
    }
    return count;
  }
  int Opened() const { return Sum(opened); }
  int FilesListed() const { return Sum(files_listed); }
  // Listings of file names and of folder names.
  int Listed() const { return Sum(files_listed) + Sum(folders_listed); }

  // By path as asked for.
  std::map<std::string, int> opened;
  std::map<std::string, int> files_listed;
  std::map<std::string, int> folders_listed;

 private:
  static int Sum(const std::map<std::string, int>& counts) {
    int sum = 0;
    for (const auto& [path, times] : counts) sum += times;
    return sum;
  }
};

}  // namespace quarvel::testing
