// SPDX-License-Identifier: GPL-3.0-or-later
// A set of the Rebrickable database as the source of a run, for the command
// line and the windows alike: where its outputs go and how its rows are read.
#pragma once

#include <memory>
#include <string>

#include "convert/catalogue/catalogue.h"
#include "convert/conversion_run.h"

namespace quarvel {

// The page path that names the set's outputs in folder: folder/NUMBER, with
// the folder's own kind of separator; NUMBER alone for an empty folder.
std::string SetPagePath(const std::string& folder, const std::string& number);

// The set's rows as a page's would be read, spares placed only with
// extras. ids must outlive every run the opener serves.
SourceOpener SetSource(std::shared_ptr<const CatalogueSet> set, const RebrickableIds& ids, bool extras);

}  // namespace quarvel
