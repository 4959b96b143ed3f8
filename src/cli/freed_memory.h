// SPDX-License-Identifier: GPL-3.0-or-later
// How the command-line converter's allocator treats memory the pages free.
#pragma once

namespace quarvel {

// Memory a page frees stays with the process for the next page, instead of
// going back to the system and faulting in again page after page.
void KeepFreedMemoryForReuse();

}  // namespace quarvel
