// SPDX-License-Identifier: GPL-3.0-or-later
// A download read through zlib, which passes a file that is not gzipped
// through as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/files/errors.h"

namespace quarvel {

// The file ends before its compressed data does, or its data is damaged.
class CompressedDataError : public Error {
 public:
  explicit CompressedDataError(const std::string& reason) : Error(ErrorKind::MalformedCsv, {}, reason) {}
};

class CompressedFile {
 public:
  // Throws InOutError (file not found) when it cannot be opened.
  explicit CompressedFile(const std::string& path);
  ~CompressedFile();
  CompressedFile(const CompressedFile&) = delete;
  CompressedFile& operator=(const CompressedFile&) = delete;

  // Up to capacity bytes of the uncompressed text; 0 at its end. Throws
  // CompressedDataError.
  std::size_t Read(char* data, std::size_t capacity);
  // How far into the file on disk reading has come, and its size: the
  // progress bar's measure.
  std::int64_t Offset() const;
  std::int64_t Size() const { return size_; }

 private:
  void* file_ = nullptr;  // gzFile
  std::int64_t size_ = 0;
};

}  // namespace quarvel
