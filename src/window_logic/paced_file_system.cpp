// SPDX-License-Identifier: GPL-3.0-or-later
// Readers and writers that count their lines for a PacedFileSystem.
#include "window_logic/paced_file_system.h"

#include <algorithm>

namespace quarvel::window_logic {
namespace {

// Wraps what the inner file system opens, so that each read or write goes to the inner object
// first and is then reported to PacedFileSystem::Count. The counters live in the PacedFileSystem,
// so the files of a run add up to one total. The wrappers keep a reference to it, so it must
// outlive them.
class PacedReader : public LineReader {
 public:
  PacedReader(std::unique_ptr<LineReader> inner, PacedFileSystem& files) : inner_(std::move(inner)), files_(files) {}
  bool AtEnd() override { return inner_->AtEnd(); }
  void ReadLine(std::string* line) override {
    inner_->ReadLine(line);
    files_.Count(1, true);
  }
  std::string_view ReadLineView() override {
    const std::string_view line = inner_->ReadLineView();
    files_.Count(1, true);
    return line;
  }
  // A file read as bytes (an XML inventory) counts the line ends it holds.
  std::size_t ReadBytes(char* data, std::size_t capacity) override {
    const std::size_t read = inner_->ReadBytes(data, capacity);
    // Only the bytes just read are scanned, so an empty read adds 0 and a last line without a line
    // end is not counted.
    files_.Count(std::count(data, data + read, '\n'), true);
    return read;
  }
  void Close() override { inner_->Close(); }

 private:
  std::unique_ptr<LineReader> inner_;
  PacedFileSystem& files_;
};

class PacedWriter : public LineWriter {
 public:
  PacedWriter(std::unique_ptr<LineWriter> inner, PacedFileSystem& files) : inner_(std::move(inner)), files_(files) {}
  void WriteLine(std::string_view text) override {
    inner_->WriteLine(text);
    // A written line brings the next pace call nearer but leaves the total of lines read as it
    // was.
    files_.Count(1, false);
  }
  void Close() override { inner_->Close(); }
  void Prepare() override { inner_->Prepare(); }
  void PrepareLast() override { inner_->PrepareLast(); }
  void Place() override { inner_->Place(); }
  void PlaceLast() override { inner_->PlaceLast(); }
  // Commit steps are not counted, so pace cannot run, or throw, inside the noexcept Restore and
  // Settle.
  void Restore() noexcept override { inner_->Restore(); }
  void Settle() noexcept override { inner_->Settle(); }
  void SyncBeforePlacing() override { inner_->SyncBeforePlacing(); }
  bool LostAttributes() const override { return inner_->LostAttributes(); }
  bool Step(CommitStep* step) const override { return inner_->Step(step); }

 private:
  std::unique_ptr<LineWriter> inner_;
  PacedFileSystem& files_;
};

}  // namespace

std::unique_ptr<LineReader> PacedFileSystem::OpenForReading(const std::string& path) {
  return std::make_unique<PacedReader>(inner_.OpenForReading(path), *this);
}

std::unique_ptr<LineWriter> PacedFileSystem::Create(const std::string& path) {
  return std::make_unique<PacedWriter>(inner_.Create(path), *this);
}

void PacedFileSystem::Count(std::int64_t lines, bool read_lines) {
  if (read_lines) lines_read_ += lines;
  since_pace_ += lines;
  if (since_pace_ < kLinesPerStep) return;
  // Cleared before pace runs, so a throwing pace still leaves a fresh step. Any excess is dropped:
  // 500 pending plus a block of 600 gives 1100, one call, and a restart from 0.
  since_pace_ = 0;
  if (pace_) pace_(lines_read_);
}

}  // namespace quarvel::window_logic
