// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-convert's commands on the Rebrickable database: the import of the
// downloads, what the database holds, and a set by its number as a page.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "convert/catalogue/catalogue.h"
#include "page_batch.h"

namespace quarvel {

// Imports folder into database_path, drawing a progress bar on err when
// progress is set. Returns the exit status.
int ImportRebrickableCommand(const std::string& folder, const std::string& database_path, bool progress,
                             std::ostream& out, std::ostream& err);

int RebrickableInfoCommand(const std::string& database_path, std::ostream& out);

// Makes batch convert the set: its one page is output_folder/NUMBER, which
// names the outputs, and its rows come from catalogue. Throws Error
// (UnknownSet) when the database has no such set.
void PrepareSetBatch(Catalogue& catalogue, const std::string& number, std::optional<std::int64_t> version,
                     const std::string& output_folder, PageBatch& batch);

}  // namespace quarvel
