// SPDX-License-Identifier: GPL-3.0-or-later
// The summary line.
#include "conversion_summary.h"

namespace quarvel {

std::string SummaryLine(const std::string& page, const TConversionSummary& summary, const std::string& model) {
  return page + ": " + std::to_string(summary.TotalPieces) + " pieces, " + std::to_string(summary.DifferentParts) +
         " different parts, " + std::to_string(summary.MissingParts) + " missing -> " + model;
}

}  // namespace quarvel
