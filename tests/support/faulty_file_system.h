// SPDX-License-Identifier: GPL-3.0-or-later
// A file system that passes every operation to the real one and makes the
// Nth operation (open, create, read, end test, write, close or placing) fail
// with a chosen input/output error code naming the file, for testing every
// error path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "convert/files/text_file.h"

namespace quarvel::testing {

class FaultyFileSystem : public FileSystem {
 public:
  // fail_at counts from 1; 0 never fails.
  FaultyFileSystem(std::int64_t fail_at, int code, FileSystem& inner = RealFileSystem())
      : fail_at_(fail_at), code_(code), inner_(inner) {}

  // Writers of path report extended attributes they could not take.
  void LoseAttributesOf(std::string path) { loses_attributes_ = std::move(path); }

  std::int64_t Operations() const { return count_; }
  bool Failed() const { return failed_; }
  // The file of the operation made to fail.
  const std::string& FailedPath() const { return failed_path_; }

  bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
  bool PathExists(const std::string& path) override { return inner_.PathExists(path); }

  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(a, b); }

  std::vector<std::string> FileNamesIn(const std::string& folder) override { return inner_.FileNamesIn(folder); }
  std::vector<std::string> FolderNamesIn(const std::string& folder) override { return inner_.FolderNamesIn(folder); }

  std::string Identity(const std::string& path) override { return inner_.Identity(path); }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    Step(path);
    return std::make_unique<Reader>(*this, inner_.OpenForReading(path), path);
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    Step(path);
    return std::make_unique<Writer>(*this, inner_.Create(path), path);
  }

 private:
  void Step(const std::string& path) {
    if (++count_ == fail_at_) {
      failed_ = true;
      failed_path_ = path;
      throw InOutError(code_, path);
    }
  }

  class Reader : public LineReader {
   public:
    Reader(FaultyFileSystem& fs, std::unique_ptr<LineReader> inner, std::string path)
        : fs_(fs), inner_(std::move(inner)), path_(std::move(path)) {}
    bool AtEnd() override { return fs_.Step(path_), inner_->AtEnd(); }
    void ReadLine(std::string* line) override {
      fs_.Step(path_);
      inner_->ReadLine(line);
    }
    std::size_t ReadBytes(char* data, std::size_t capacity) override {
      fs_.Step(path_);
      return inner_->ReadBytes(data, capacity);
    }
    void Close() override {
      fs_.Step(path_);
      inner_->Close();
    }
    void LimitLineLength(std::size_t bytes) override { inner_->LimitLineLength(bytes); }

   private:
    FaultyFileSystem& fs_;
    std::unique_ptr<LineReader> inner_;
    std::string path_;
  };

  class Writer : public LineWriter {
   public:
    Writer(FaultyFileSystem& fs, std::unique_ptr<LineWriter> inner, std::string path)
        : fs_(fs), inner_(std::move(inner)), path_(std::move(path)) {}
    void WriteLine(std::string_view text) override {
      fs_.Step(path_);
      inner_->WriteLine(text);
    }
    void Close() override {
      fs_.Step(path_);
      inner_->Close();
    }
    void Prepare() override { inner_->Prepare(); }
    void PrepareLast() override { inner_->PrepareLast(); }
    // Putting the file in place is the operation that may fail here.
    void Place() override {
      fs_.Step(path_);
      inner_->Place();
    }
    void PlaceLast() override {
      fs_.Step(path_);
      inner_->PlaceLast();
    }
    void Restore() noexcept override { inner_->Restore(); }
    void Settle() noexcept override { inner_->Settle(); }
    bool Step(CommitStep* step) const override { return inner_->Step(step); }
    bool LostAttributes() const override { return path_ == fs_.loses_attributes_ || inner_->LostAttributes(); }

   private:
    FaultyFileSystem& fs_;
    std::unique_ptr<LineWriter> inner_;
    std::string path_;
  };

  std::int64_t fail_at_;
  int code_;
  std::string loses_attributes_;
  FileSystem& inner_;
  std::int64_t count_ = 0;
  bool failed_ = false;
  std::string failed_path_;
};

}  // namespace quarvel::testing
