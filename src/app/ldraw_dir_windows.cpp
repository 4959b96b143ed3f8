// SPDX-License-Identifier: GPL-3.0-or-later
// LDRAWDIR read in UTF-16, so that a folder outside the ANSI code page comes whole.
#include "app/environment_variable.h"
#include "app/ldraw_library_folder.h"

namespace quarvel {

std::string LdrawDirVariable() { return EnvironmentVariable(L"LDRAWDIR"); }

}  // namespace quarvel
