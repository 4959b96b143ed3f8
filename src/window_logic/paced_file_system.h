// SPDX-License-Identifier: GPL-3.0-or-later
// A file system that hands every operation to another and, every so many
// lines read or written, tells how far a long run has got, so that a window
// can show it and keep painting while the run holds its thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "convert/files/text_file.h"

namespace quarvel::window_logic {

class PacedFileSystem : public FileSystem {
 public:
  // Lines read or written between two calls of pace.
  static constexpr std::int64_t kLinesPerStep = 512;

  // pace gets the lines read so far; it runs on the run's own thread.
  PacedFileSystem(FileSystem& inner, std::function<void(std::int64_t lines_read)> pace)
      : inner_(inner), pace_(std::move(pace)) {}

  bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override;
  std::unique_ptr<LineWriter> Create(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(a, b); }
  std::string Identity(const std::string& path) override { return inner_.Identity(path); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override { return inner_.FileNamesIn(folder); }
  std::vector<std::string> FolderNamesIn(const std::string& folder) override { return inner_.FolderNamesIn(folder); }
  std::string ChangeStamp(const std::string& folder) override { return inner_.ChangeStamp(folder); }
  void FinishInterruptedCommits(const std::string& folder) override { inner_.FinishInterruptedCommits(folder); }

  // Counts lines read (read_lines) or written, and paces at each step.
  void Count(std::int64_t lines, bool read_lines);

 private:
  FileSystem& inner_;
  std::function<void(std::int64_t)> pace_;
  std::int64_t lines_read_ = 0;
  std::int64_t since_pace_ = 0;
};

}  // namespace quarvel::window_logic
