// SPDX-License-Identifier: GPL-3.0-or-later
// A page given as ready lines, for the reader's tests.
#pragma once

#include <string>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel::testing {

class VectorLineReader : public LineReader {
 public:
  explicit VectorLineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() override { return next_ >= lines_.size(); }
  void ReadLine(std::string* line) override { *line = AtEnd() ? std::string() : lines_[next_++]; }
  void Close() override {}
  std::size_t Consumed() const { return next_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace quarvel::testing
