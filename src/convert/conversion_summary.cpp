// SPDX-License-Identifier: GPL-3.0-or-later
// The summary line.
#include "conversion_summary.h"

namespace quarvel {

// Joins the counts and both names unchanged into one line without a newline, which the batch adds
// when it prints.
std::string SummaryLine(const std::string& page, const ConversionSummary& summary, const std::string& model) {
  return page + ": " + std::to_string(summary.total_pieces) + " pieces, " + std::to_string(summary.different_parts) +
         " different parts, " + std::to_string(summary.missing_parts) + " missing -> " + model;
}

}  // namespace quarvel
