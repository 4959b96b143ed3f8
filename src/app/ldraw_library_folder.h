// SPDX-License-Identifier: GPL-3.0-or-later
// The LDraw library the parts' shapes come from, one per process: the
// settings' parts list's folder, or the folder LDRAWDIR names.
#pragma once

#include <memory>
#include <string>

#include "convert/library/ldraw_library.h"

namespace quarvel {

// LDRAWDIR in UTF-8, as the system holds it; empty when it is unset.
std::string LdrawDirVariable();

// The library of parts_list_path's LDraw folder, read when first asked for
// and again only when the folder changes; never null.
std::shared_ptr<LdrawLibrary> LdrawLibraryFor(const std::string& parts_list_path);

}  // namespace quarvel
