// SPDX-License-Identifier: GPL-3.0-or-later
// gzread over a file opened by name; on Windows by its UTF-16 name.
#include "convert/catalogue/compressed_file.h"

#include "convert/catalogue/zlib_functions.h"
#include "convert/files/utf8_path.h"

#include <climits>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include "convert/files/utf16.h"
#endif

namespace quarvel {

// Opens a download with zlib and hands out its text in pieces, keeping the disk size for progress.
// The constructor throws if the open fails, so the other methods can count on a valid handle.
CompressedFile::CompressedFile(const std::string& path) {
  const ZlibFunctions& zlib = Zlib();
#ifdef _WIN32
  file_ = zlib.open_wide(Utf16FromUtf8(path).c_str(), "rb");
#else
  file_ = zlib.open(path.c_str(), "rb");
#endif
  if (!file_) throw InOutError(2, path);
  // zlib accepts a buffer size only before the first read; this one is 131072 bytes.
  zlib.buffer(static_cast<gzFile>(file_), 1u << 17);
  std::error_code error;
  const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
  // Size serves only progress, so an unknown one becomes 0.
  size_ = error ? 0 : static_cast<std::int64_t>(size);
}

CompressedFile::~CompressedFile() { Zlib().close(static_cast<gzFile>(file_)); }

std::size_t CompressedFile::Read(char* data, std::size_t capacity) {
  const ZlibFunctions& zlib = Zlib();
  // gzread returns its count as an int, so one call asks for at most INT_MAX bytes.
  const unsigned ask = capacity > INT_MAX ? INT_MAX : static_cast<unsigned>(capacity);
  const int got = zlib.read(static_cast<gzFile>(file_), data, ask);
  if (got < 0) {
    int code = 0;
    const char* words = zlib.error(static_cast<gzFile>(file_), &code);
    throw CompressedDataError(std::string("damaged compressed data (") + words + ")");
  }
  if (got == 0) {
    int code = 0;
    zlib.error(static_cast<gzFile>(file_), &code);
    // zlib ends a stream cut short quietly unless asked.
    if (code == Z_BUF_ERROR) throw CompressedDataError("compressed data cut short");
  }
  return static_cast<std::size_t>(got);
}

// Counts compressed bytes, comparable with Size but not with the text Read returns.
std::int64_t CompressedFile::Offset() const { return Zlib().offset(static_cast<gzFile>(file_)); }

}  // namespace quarvel
