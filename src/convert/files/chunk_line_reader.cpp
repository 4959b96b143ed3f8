// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting over chunks of bytes.
#include "convert/files/chunk_line_reader.h"

#include <algorithm>
#include <cstring>

#include "convert/files/errors.h"

namespace quarvel {
bool ChunkLineReader::AtEndAfterCheck() {
  if (pos_ == len_) Refill();
  if (skip_lf_ && pos_ < len_) {
    skip_lf_ = false;
    if (buffer_[pos_] == '\n' && ++pos_ == len_) Refill();
  }
  if (pos_ < len_ && buffer_[pos_] == kEndOfFileByte) EndAtMark(lines_ + 1);
  return pos_ == len_;
}

// The lines ReadLineView would hand out as they lie in the buffer, up to
// the first that it would not: an end test there neither reads nor moves.
std::size_t ChunkLineReader::ReadyLines(std::string_view* lines, std::size_t capacity) {
  if (chunk_has_eof_ || line_ends_ != LineEnds::LfOrCrLf || skip_lf_) return 0;
  std::size_t n = 0;
  while (n < capacity && pos_ < len_) {
    const char* start = buffer_.get() + pos_;
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', len_ - pos_));
    if (lf == nullptr) break;
    std::size_t size = static_cast<std::size_t>(lf - start);
    if (chunk_has_cr_ && size > 0 && start[size - 1] == '\r') --size;
    if (chunk_has_cr_ && std::memchr(start, '\r', size) != nullptr) break;
    ++lines_;
    pos_ = static_cast<std::size_t>(lf + 1 - buffer_.get());
    lines[n++] = {start, size};
  }
  return n;
}

void ChunkLineReader::ReadLine(std::string* line) {
  if (line_ends_ != LineEnds::LfOrCrLf) return ReadLineAtAnyEnd(line);
  line->clear();
  ++lines_;
  AppendToLineEnd(line);
}

void ChunkLineReader::AppendToLineEnd(std::string* line) {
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
      pos_ += static_cast<std::size_t>(eof - start);
      EndAtMark(lines_);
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

// Byte by byte, which only the first line of a file and the lines of a file
// of lone CRs (old Mac files) need: the first line end met tells which file
// this is. A CR followed by another CR is taken for a CR LF end written
// twice over, as before.
void ChunkLineReader::ReadLineAtAnyEnd(std::string* line) {
  line->clear();
  ++lines_;
  while (true) {
    if (pos_ == len_) {
      Refill();
      if (pos_ == len_) return;
    }
    if (skip_lf_) {
      skip_lf_ = false;
      if (buffer_[pos_] == '\n') {
        ++pos_;
        continue;
      }
    }
    const char* start = buffer_.get() + pos_;
    const char* end = std::find_if(start, static_cast<const char*>(buffer_.get() + len_),
                                   [](char c) { return c == '\n' || c == '\r' || c == kEndOfFileByte; });
    CheckRoom(*line, static_cast<std::size_t>(end - start));
    line->append(start, end);
    pos_ += static_cast<std::size_t>(end - start);
    if (pos_ == len_) continue;
    const char c = buffer_[pos_];
    if (c == kEndOfFileByte) return EndAtMark(lines_);
    if (c == '\n') {
      ++pos_;
      if (line_ends_ == LineEnds::Unknown) line_ends_ = LineEnds::LfOrCrLf;
      return;
    }
    if (c == '\r') {
      if (line_ends_ == LineEnds::Unknown) {
        if (++pos_ == len_) Refill();
        const bool lone = pos_ == len_ || (buffer_[pos_] != '\n' && buffer_[pos_] != '\r');
        if (!lone) {
          // Dropped, as every CR of such a file is.
          line_ends_ = LineEnds::LfOrCrLf;
          return AppendToLineEnd(line);
        }
        line_ends_ = LineEnds::AnyCr;
        return;
      }
      ++pos_;
      skip_lf_ = true;
      return;
    }
  }
}

// Old files end in a byte 26 and maybe a line end after it; anything more
// means the file is not what it seems, and whoever reads it may ask.
void ChunkLineReader::EndAtMark(std::size_t line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kEndOfFileByte; };
  std::size_t from = pos_ + 1;
  while (text_after_mark_line_ == 0) {
    if (std::any_of(buffer_.get() + from, buffer_.get() + len_, [&](char c) { return !blank(c); })) {
      text_after_mark_line_ = line;
      break;
    }
    len_ = ReadChunk(buffer_.get(), buffer_size_);
    if (len_ == 0) break;
    from = 0;
  }
  ended_ = true;
  pos_ = len_ = 0;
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
  if (line.size() + n <= longest_) return;
  if (longest_ == kLongestLine) throw Error(ErrorKind::LineTooLong, name_, std::to_string(kLongestLine >> 20), lines_);
  throw Error(ErrorKind::FieldTooLong, name_, std::to_string(longest_ >> 10), lines_);
}

std::string_view ChunkLineReader::LookAhead(std::size_t bytes) {
  bytes = std::min(bytes, buffer_size_);
  while (len_ < bytes && !ended_) {
    const std::size_t got = ReadChunk(buffer_.get() + len_, bytes - len_);
    if (got == 0) ended_ = true;
    len_ += got;
  }
  chunk_has_cr_ = std::memchr(buffer_.get(), '\r', len_) != nullptr;
  chunk_has_eof_ = std::memchr(buffer_.get(), kEndOfFileByte, len_) != nullptr;
  return {buffer_.get() + pos_, len_ - pos_};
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
