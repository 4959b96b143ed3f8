// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows heap keeps freed blocks for reuse by itself.
#include "freed_memory.h"

namespace quarvel {

void KeepFreedMemoryForReuse() {}

}  // namespace quarvel
