// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting over chunks of bytes.
#include "convert/files/chunk_line_reader.h"

#include <algorithm>
#include <cstring>

#include "convert/files/errors.h"

namespace quarvel {
namespace {

constexpr char kEndOfFileByte = 26;

}  // namespace

bool ChunkLineReader::AtEnd() {
  if (pos_ == len_) Refill();
  if (pos_ < len_ && buffer_[pos_] == kEndOfFileByte) {
    ended_ = true;
    pos_ = len_ = 0;
  }
  return pos_ == len_;
}

std::string_view ChunkLineReader::ReadLineView() {
  // A whole line in the buffer without byte 26, and without CR except the
  // one of a CR LF end, is handed out as it lies there; anything else goes
  // the long way.
  if (pos_ < len_ && !chunk_has_eof_) {
    const char* start = buffer_.get() + pos_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', len_ - pos_));
    if (lf != nullptr) {
      std::size_t size = static_cast<std::size_t>(lf - start);
      if (chunk_has_cr_ && size > 0 && start[size - 1] == '\r') --size;
      if (!chunk_has_cr_ || std::memchr(start, '\r', size) == nullptr) {
        ++lines_;
        pos_ = static_cast<std::size_t>(lf + 1 - buffer_.get());
        return {start, size};
      }
    }
  }
  ReadLine(&long_line_);
  return long_line_;
}

void ChunkLineReader::ReadLine(std::string* line) {
  line->clear();
  ++lines_;
  while (true) {
    if (pos_ == len_) {
      Refill();
      if (pos_ == len_) return;
    }
    const char* start = buffer_.get() + pos_;
    const std::size_t avail = len_ - pos_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
    const std::size_t seg = lf != nullptr ? static_cast<std::size_t>(lf - start) : avail;
    const char* eof = chunk_has_eof_ ? static_cast<const char*>(std::memchr(start, kEndOfFileByte, seg)) : nullptr;
    CheckRoom(*line, eof != nullptr ? static_cast<std::size_t>(eof - start) : seg);
    if (eof != nullptr) {
      AppendWithoutCr(line, start, static_cast<std::size_t>(eof - start));
      ended_ = true;
      pos_ = len_ = 0;
      return;
    }
    AppendWithoutCr(line, start, seg);
    if (lf != nullptr) {
      pos_ += seg + 1;
      return;
    }
    pos_ = len_;
  }
}

// Bytes already in the buffer go first; the rest comes straight from the
// source, at most a buffer's worth at a time as lines would.
std::size_t ChunkLineReader::ReadBytes(char* data, std::size_t capacity) {
  if (pos_ < len_) {
    const std::size_t n = std::min(capacity, len_ - pos_);
    std::memcpy(data, buffer_.get() + pos_, n);
    pos_ += n;
    return n;
  }
  if (ended_ || capacity == 0) return 0;
  const std::size_t got = ReadChunk(data, std::min(capacity, buffer_size_));
  if (got == 0) ended_ = true;
  return got;
}

// A CR before the LF belongs to the line end; any other CR is dropped too,
// so every CR of the line goes.
void ChunkLineReader::AppendWithoutCr(std::string* line, const char* data, std::size_t n) const {
  const char* end = data + n;
  if (chunk_has_cr_) {
    while (const char* cr = static_cast<const char*>(std::memchr(data, '\r', static_cast<std::size_t>(end - data)))) {
      line->append(data, static_cast<std::size_t>(cr - data));
      data = cr + 1;
    }
  }
  line->append(data, static_cast<std::size_t>(end - data));
}

void ChunkLineReader::CheckRoom(const std::string& line, std::size_t n) const {
  // CRs still in the bytes make this count a little high, never low.
  if (line.size() + n > kLongestLine) {
    throw Error(ErrorKind::LineTooLong, name_, std::to_string(kLongestLine >> 20), lines_);
  }
}

void ChunkLineReader::Refill() {
  pos_ = len_ = 0;
  if (ended_) return;
  const std::size_t got = ReadChunk(buffer_.get(), buffer_size_);
  if (got == 0) {
    ended_ = true;
    return;
  }
  len_ = got;
  // Most files have neither byte: one look per buffer spares one per line.
  chunk_has_cr_ = std::memchr(buffer_.get(), '\r', got) != nullptr;
  chunk_has_eof_ = std::memchr(buffer_.get(), kEndOfFileByte, got) != nullptr;
}

}  // namespace quarvel
