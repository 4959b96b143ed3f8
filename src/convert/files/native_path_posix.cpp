// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows a backslash in a path is a folder separator.
#include "convert/files/native_path.h"

#include <algorithm>

namespace quarvel {

std::string NativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

}  // namespace quarvel
