// SPDX-License-Identifier: GPL-3.0-or-later
// A byte-at-a-time state machine over a refilled buffer: the downloads are
// tens of megabytes, so no line is copied twice.
#include "convert/input/csv_reader.h"

#include <utility>

namespace quarvel {

CsvReader::CsvReader(ByteSource read, std::string path) : read_(std::move(read)), path_(std::move(path)) {}

bool CsvReader::Fill() {
  if (ended_) return false;
  constexpr std::size_t kChunk = 1u << 16;
  // Consumed bytes are dropped and at_ goes back to 0 with them; unread bytes move to the front
  // and the new chunk lands behind them.
  buffer_.erase(0, at_);
  at_ = 0;
  const std::size_t had = buffer_.size();
  buffer_.resize(had + kChunk);
  const std::size_t got = read_(buffer_.data() + had, kChunk);
  buffer_.resize(had + got);
  // A read of no bytes is remembered as the end, so the source is not asked again.
  if (got == 0) ended_ = true;
  return got > 0;
}

void CsvReader::Fail(const std::string& reason) const {
  throw InventoryFileError(ErrorKind::MalformedCsv, reason, record_line_, path_);
}

void FailCsvRecord(const CsvReader& reader, const std::string& reason) {
  throw InventoryFileError(ErrorKind::MalformedCsv, reason, reader.Line(), reader.Path());
}

bool CsvReader::Next(std::vector<std::string>* fields) {
  fields->clear();
  // Blank lines between records are skipped.
  while (true) {
    if (at_ == buffer_.size() && !Fill()) return false;
    const char c = buffer_[at_];
    if (c != '\n' && c != '\r') break;
    if (c == '\n') ++line_;
    ++at_;
  }
  // line_ moves on through line breaks inside quotes, while record_line_ stays at the record's
  // start for error messages.
  record_line_ = line_;
  std::string field;
  std::size_t length = 0;
  bool quoted = false;      // inside a quoted field
  bool was_quoted = false;  // the field's closing quote has been read
  while (true) {
    if (at_ == buffer_.size() && !Fill()) {
      if (quoted) Fail("a quoted field not closed");
      // A last record without a line break still counts: "a,b" at the end of the file gives two
      // fields.
      fields->push_back(std::move(field));
      return true;
    }
    const char c = buffer_[at_++];
    // Raw bytes are counted across the whole record, quotes and commas included; exactly 1048576
    // still pass.
    if (++length > kCsvRecordLimit) Fail("a record longer than 1 MB");
    if (quoted) {
      if (c == '"') {
        // The byte that decides between "" and a closing quote may lie in the next chunk. At the
        // end of the file there is none, and the quote closes the field.
        if (at_ == buffer_.size()) Fill();
        if (at_ < buffer_.size() && buffer_[at_] == '"') {
          field += '"';
          ++at_;
        } else {
          quoted = false;
          was_quoted = true;
        }
      } else {
        if (c == '\n') ++line_;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      fields->push_back(std::move(field));
      field.clear();
      was_quoted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r') {
        // A CR LF pair split between two chunks must still end one record and count as one line.
        if (at_ == buffer_.size()) Fill();
        if (at_ < buffer_.size() && buffer_[at_] == '\n') ++at_;
      }
      ++line_;
      fields->push_back(std::move(field));
      return true;
    } else if (was_quoted) {
      Fail("text after a quoted field");
    } else if (c == '"' && field.empty()) {
      // A quote opens a field only at its start; in ab"c it is kept as plain text.
      quoted = true;
    } else {
      field += c;
    }
  }
}

}  // namespace quarvel
