// SPDX-License-Identifier: GPL-3.0-or-later
// glibc hands the top of the heap back once 128 KiB are free there, which a
// page's buffers are each time it ends: keep up to 64 MiB instead.
#include "freed_memory.h"

#include <malloc.h>

namespace quarvel {

void KeepFreedMemoryForReuse() { mallopt(M_TRIM_THRESHOLD, 64 << 20); }

}  // namespace quarvel
