// SPDX-License-Identifier: GPL-3.0-or-later
// LDRAWDIR from the environment, whose bytes are UTF-8 paths already.
#include <cstdlib>

#include "app/ldraw_library_folder.h"

namespace quarvel {

std::string LdrawDirVariable() {
  const char* value = std::getenv("LDRAWDIR");
  return value != nullptr ? value : "";
}

}  // namespace quarvel
