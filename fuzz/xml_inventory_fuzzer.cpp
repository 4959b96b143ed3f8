// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a BrickLink XML or BrickStore file, converted
// against a library whose parts folder holds a moved part, with options,
// seed and a failing file operation chosen by the input's last four bytes;
// every rule of conversion_checks.h is checked.
#include <cstddef>
#include <cstdint>

#include "conversion_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarvel::fuzzing::CheckConversion(quarvel::fuzzing::DecodeConversionCase(data, size, "set.xml"));
  return 0;
}
