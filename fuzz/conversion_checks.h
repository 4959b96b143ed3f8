// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every conversion keeps, checked on one input over in-memory
// files: the same input and seed give the same bytes; every line ends in
// CR LF; the model, piece list, report and favourites file agree on the
// pieces placed; the pieces placed are the regular pieces, and the extras
// when asked for, and the report counts the lots it leaves out; a failure
// at any file operation leaves the earlier outputs as they were and no
// temporary behind. Shared by the targets of every input kind that the
// conversion run reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "convert/conversion_run.h"

namespace quarvel::fuzzing {

struct ConversionCase {
  std::string input;       // the bytes of the page (or other inventory file)
  std::string input_name;  // its file name, which decides the output names: "set.htm"
  ConversionOptions options;
  std::uint64_t seed = 0;
  bool earlier_outputs = false;      // outputs of an earlier run already there
  std::size_t read_chunk = 1 << 16;  // how the input is handed to the line reader
  std::uint16_t failure_choice = 0;  // which file operation fails, and how
};

// The last four bytes of data choose the options, the seed and the failure;
// the bytes before them are the input. Quantities are not capped here: the
// in-memory files are small, so a huge quantity ends in "Disk full".
ConversionCase DecodeConversionCase(const std::uint8_t* data, std::size_t size, std::string input_name);

// Aborts when a rule is broken.
void CheckConversion(const ConversionCase& c);

}  // namespace quarvel::fuzzing
