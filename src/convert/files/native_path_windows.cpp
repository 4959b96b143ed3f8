// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows both separators are already the file system's own.
#include "convert/files/native_path.h"

namespace quarvel {

std::string NativePath(const std::string& path) { return path; }

}  // namespace quarvel
