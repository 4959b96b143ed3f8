// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bars of a window whose client is smaller than its design: they
// show only then, and their positions shift every control.
#pragma once

#include <windows.h>

namespace quarvel::win32 {

// Shows, sizes or hides both bars for a design of that size in a client of
// that size, in pixels.
void UpdateClientScrollBars(HWND window, SIZE design, SIZE client);

// Moves bar (SB_HORZ or SB_VERT) as a WM_HSCROLL or WM_VSCROLL request
// asks; true when its position changed.
bool ScrollClient(HWND window, int bar, int request);

// Where the client is scrolled to, in pixels.
POINT ClientScrollOffset(HWND window);

}  // namespace quarvel::win32
