// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rules of text files (lines end at LF or CR LF, other CRs are
// dropped, byte 26 ends the file; a file whose first line end is a lone CR
// has its lines end at every CR too) over any source that hands out bytes
// in chunks, so that every kind of file splits its lines the same way. A
// line longer than 64 MB is refused: "Line longer than 64 MB at line N: FILE".
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "convert/files/text_file.h"

namespace quarvel {

// No line may grow past this: a file without line ends could otherwise take
// all the memory there is.
inline constexpr std::size_t kLongestLine = std::size_t{64} << 20;

class ChunkLineReader : public LineReader {
 public:
  // Both in line, for the reader that knows its class: most lines take the
  // first branch.
  bool AtEnd() override {
    if (pos_ < len_ && !skip_lf_ && buffer_[pos_] != kEndOfFileByte) return false;
    return AtEndAfterCheck();
  }
  // A whole line in the buffer without byte 26, and without CR except the
  // one of a CR LF end, is handed out as it lies there; anything else is
  // copied.
  std::string_view ReadLineView() override {
    if (pos_ < len_ && !chunk_has_eof_ && line_ends_ == LineEnds::LfOrCrLf) {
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
  void ReadLine(std::string* line) override;
  std::size_t ReadyLines(std::string_view* lines, std::size_t capacity) override;
  std::size_t ReadBytes(char* data, std::size_t capacity) override;

  // Before the first read: reads until the buffer holds bytes of the source
  // (at most its size) or the source ends, and shows them. Lines and
  // ReadBytes then start with these bytes, which are read only once.
  std::string_view LookAhead(std::size_t bytes);

  void LimitLineLength(std::size_t bytes) override { longest_ = bytes; }
  // The lines handed out so far: the number of the last one.
  std::size_t LinesRead() const { return lines_; }
  // The line whose byte 26 ended the file while more than blanks followed
  // it; 0 when none did.
  std::size_t TextAfterEndMarkLine() const { return text_after_mark_line_; }

 protected:
  // name is the file that errors name.
  explicit ChunkLineReader(std::size_t buffer_size, std::string name = {})
      : buffer_(std::make_unique_for_overwrite<char[]>(buffer_size)),
        buffer_size_(buffer_size),
        name_(std::move(name)),
        longest_(kLongestLine) {}
  // Fills up to capacity bytes at data and returns how many; 0 at the end of
  // the source. Raises InOutError when the source fails.
  virtual std::size_t ReadChunk(char* data, std::size_t capacity) = 0;

 private:
  enum class LineEnds { Unknown, LfOrCrLf, AnyCr };
  static constexpr char kEndOfFileByte = 26;

  bool AtEndAfterCheck();

  void AppendWithoutCr(std::string* line, const char* data, std::size_t n) const;
  // Raises the line-length error when n more bytes would make the line too long.
  void CheckRoom(const std::string& line, std::size_t n) const;
  void Refill();
  // The file ends at the byte 26 at pos_ of line; looks on for text after it.
  void EndAtMark(std::size_t line);
  // ReadLine for a file whose line ends are not known yet, or end at any CR.
  void ReadLineAtAnyEnd(std::string* line);
  // The rest of the line under the rules of LF and CR LF ends.
  void AppendToLineEnd(std::string* line);

  // Not zero-filled: every byte is read into before it is looked at.
  std::unique_ptr<char[]> buffer_;
  std::size_t buffer_size_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;
  bool chunk_has_cr_ = true;
  bool chunk_has_eof_ = true;
  LineEnds line_ends_ = LineEnds::Unknown;
  bool skip_lf_ = false;  // the last line ended at a CR whose LF may follow
  std::string long_line_;
  std::string name_;
  std::size_t lines_ = 0;  // handed out so far
  std::size_t text_after_mark_line_ = 0;
  std::size_t longest_;  // a longer line is refused
};

}  // namespace quarvel
