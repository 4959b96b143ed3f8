// SPDX-License-Identifier: GPL-3.0-or-later
// Records of a CSV file as Rebrickable writes them: fields split at commas,
// a field in double quotes may hold commas, line breaks and "" for a quote.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "convert/input/xml_inventory.h"

namespace quarvel {

// Longer records are refused: a real one is well below a kilobyte, and a
// quote never closed would otherwise take the whole file into one field.
inline constexpr std::size_t kCsvRecordLimit = 1u << 20;

class CsvReader {
 public:
  CsvReader(ByteSource read, std::string path);

  // The next record's fields, false at the end. A blank line is no record.
  // Throws InventoryFileError (MalformedCsv) for a quote that is not closed
  // or is followed by anything but a comma or the line's end, and for a
  // record longer than kCsvRecordLimit.
  bool Next(std::vector<std::string>* fields);
  // The line the last record started on, counted from 1.
  std::size_t Line() const { return record_line_; }
  const std::string& Path() const { return path_; }

 private:
  bool Fill();
  [[noreturn]] void Fail(const std::string& reason) const;

  ByteSource read_;
  std::string path_;
  std::string buffer_;
  std::size_t at_ = 0;
  bool ended_ = false;
  std::size_t line_ = 1;
  std::size_t record_line_ = 0;
};

// Throws InventoryFileError (MalformedCsv) naming the reader's file and its
// last record's line.
[[noreturn]] void FailCsvRecord(const CsvReader& reader, const std::string& reason);

}  // namespace quarvel
