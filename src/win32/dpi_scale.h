// SPDX-License-Identifier: GPL-3.0-or-later
// Positions and fonts of the design (96 dots per inch) at a window's DPI.
#pragma once

#include <windows.h>

#include "window_logic/main_layout.h"

namespace quarvel::win32 {

// The window's dots per inch; 96 where the system cannot tell.
UINT WindowDpi(HWND window);

inline int Scaled(int design_pixels, UINT dpi) { return MulDiv(design_pixels, int(dpi), 96); }

// Moves a child to its design place at the given DPI.
void PlaceControl(HWND control, const window_logic::Rect& place, UINT dpi);

// The design's 8-point dialog font at the given DPI; the caller deletes it.
HFONT CreateWindowFont(UINT dpi, int pixel_height = 0);

// The outer size of a top-level window whose client area is the design's
// size at its DPI.
SIZE OuterSizeForClient(HWND window, int client_width, int client_height, bool has_menu);

// Sizes a top-level window so that its client area is the design's size at
// its DPI, keeping its place.
void SizeForClient(HWND window, int client_width, int client_height, bool has_menu);

// The size of the work area (the screen less the taskbar) of the monitor
// the window is on.
SIZE WorkAreaSize(HWND window);

}  // namespace quarvel::win32
