// SPDX-License-Identifier: GPL-3.0-or-later
// Files kept in memory behind the FileSystem interface, with the same
// all-or-nothing writing as the machine's files: a writer fills a hidden
// temporary ".NAME.NNNNNN" beside its file and Commit puts it in place. For
// tests and fuzzing that must not touch the disk.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel::testing {

class MemoryFileSystem : public FileSystem {
 public:
  // Paths are compared as given; "/" and "\" both end a folder. A path
  // without a folder is in the current folder, which always exists; any other
  // folder exists once added.
  void AddFolder(const std::string& folder);
  void WriteFile(const std::string& path, std::string bytes);
  void RemoveFile(const std::string& path);
  // Creating a read-only file fails with "File access denied".
  void SetReadOnly(const std::string& path, bool read_only);
  // Writing a file past this many bytes fails with "Disk full".
  void SetFileSizeLimit(std::size_t bytes) { size_limit_ = bytes; }
  // Readers take the file in chunks of this many bytes, so that tests can
  // put chunk ends anywhere.
  void SetReadChunk(std::size_t bytes) { read_chunk_ = bytes == 0 ? 1 : bytes; }

  // The file's bytes, or nullptr when there is no such file.
  const std::string* Find(const std::string& path) const;
  // Every file, temporaries included, with its bytes.
  std::map<std::string, std::string> Contents() const;

  bool FileExists(const std::string& path) override;
  bool PathExists(const std::string& path) override;
  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override;
  std::unique_ptr<LineWriter> Create(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override { return a == b; }
  std::string Identity(const std::string& path) override { return path; }
  std::vector<std::string> FileNamesIn(const std::string& folder) override;
  std::vector<std::string> FolderNamesIn(const std::string& folder) override;

 private:
  class Reader;
  class Writer;
  struct File {
    std::shared_ptr<const std::string> bytes;
    bool read_only = false;
  };

  bool FolderExists(const std::string& path) const;
  std::string TemporaryFor(const std::string& path);

  std::map<std::string, File> files_;
  std::set<std::string> folders_;
  std::size_t size_limit_ = static_cast<std::size_t>(-1);
  std::size_t read_chunk_ = 1 << 16;
  unsigned temporaries_made_ = 0;
};

}  // namespace quarvel::testing
