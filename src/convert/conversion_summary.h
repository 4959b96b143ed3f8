// SPDX-License-Identifier: GPL-3.0-or-later
// The one line that tells what a conversion made, as the command line prints
// it and the desktop program's status line shows it.
#pragma once

#include <string>

#include "conversion_run.h"

namespace quarvel {

// "PAGE: N pieces, N different parts, N missing -> MODEL", the two names as
// given (full paths or bare file names).
std::string SummaryLine(const std::string& page, const ConversionSummary& summary, const std::string& model);

}  // namespace quarvel
