// SPDX-License-Identifier: GPL-3.0-or-later
// The model's piece lines as a sorted tray: per colour a comment naming
// it, its pieces, and a step.
#pragma once

#include <string>
#include <vector>

#include "convert/files/text_file.h"
#include "convert/library/ldraw_library.h"
#include "convert/output/output_files.h"

namespace quarvel {

// Writes the held pieces laid out by LayOutTray. Returns, one line a part,
// the parts that got the default box and why ("3001.DAT: missing sub-file
// s/3001s01.dat at line 7 of 3001.dat").
std::vector<std::string> WriteTrayModel(LineWriter& model, const std::vector<ConversionOutputs::HeldPiece>& pieces,
                                        LdrawLibrary& library);

// The report's block for those lines; nothing when there are none.
void WriteDefaultBoxNotes(LineWriter& report, const std::vector<std::string>& problems);

// The colour a piece line's code names: its number, or a direct colour.
// Codes that are neither give kMainColorCode.
std::int32_t ColorNumber(const std::string& code);

}  // namespace quarvel
