// A file system that passes every operation to the real one and makes the
// Nth operation (open, create, read, end test, write or close) fail with a
// chosen input/output error code, for testing every error path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "convert/errors.h"
#include "convert/text_file.h"

namespace quarvel::testing {

class FaultyFileSystem : public FileSystem {
 public:
  // fail_at counts from 1; 0 never fails.
  FaultyFileSystem(std::int64_t fail_at, int code, FileSystem& inner = RealFileSystem())
      : fail_at_(fail_at), code_(code), inner_(inner) {}

  std::int64_t operations() const { return count_; }
  bool failed() const { return failed_; }

  bool FileExists(const std::string& path) override { return inner_.FileExists(path); }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    Step();
    return std::make_unique<Reader>(*this, inner_.OpenForReading(path));
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    Step();
    return std::make_unique<Writer>(*this, inner_.Create(path));
  }

 private:
  void Step() {
    if (++count_ == fail_at_) {
      failed_ = true;
      throw InOutError(code_);
    }
  }

  class Reader : public LineReader {
   public:
    Reader(FaultyFileSystem& fs, std::unique_ptr<LineReader> inner) : fs_(fs), inner_(std::move(inner)) {}
    bool AtEnd() override { return fs_.Step(), inner_->AtEnd(); }
    void ReadLine(std::string* line) override {
      fs_.Step();
      inner_->ReadLine(line);
    }
    void Close() override {
      fs_.Step();
      inner_->Close();
    }

   private:
    FaultyFileSystem& fs_;
    std::unique_ptr<LineReader> inner_;
  };

  class Writer : public LineWriter {
   public:
    Writer(FaultyFileSystem& fs, std::unique_ptr<LineWriter> inner) : fs_(fs), inner_(std::move(inner)) {}
    void WriteLine(std::string_view text) override {
      fs_.Step();
      inner_->WriteLine(text);
    }
    void Close() override {
      fs_.Step();
      inner_->Close();
    }

   private:
    FaultyFileSystem& fs_;
    std::unique_ptr<LineWriter> inner_;
  };

  std::int64_t fail_at_;
  int code_;
  FileSystem& inner_;
  std::int64_t count_ = 0;
  bool failed_ = false;
};

}  // namespace quarvel::testing
