// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's font at a window's DPI, and the design's places (pixels of
// a 96-dpi dialog font) scaled by that font.
#pragma once

#include <windows.h>

#include "window_logic/design_scale.h"
#include "window_logic/main_layout.h"

namespace quarvel::win32 {

// The window's dots per inch; the screen's where the system cannot tell.
UINT WindowDpi(HWND window);

// The desktop's message font at the given DPI, or that face pixel_height
// high; the caller deletes it.
HFONT CreateWindowFont(UINT dpi, int pixel_height = 0);

// The design in a window of that DPI showing that font.
window_logic::DesignScale ScaleForFont(HFONT font, UINT dpi);

// Moves a child to a place in client pixels.
void PlaceControl(HWND control, const window_logic::Rect& place);

// The outer size of a top-level window whose client area has that size.
SIZE OuterSizeForClient(HWND window, SIZE client, bool has_menu);

// Sizes a top-level window so that its client area has that size, keeping
// its place.
void SizeForClient(HWND window, SIZE client, bool has_menu);

// The size of the work area (the screen less the taskbar) of the monitor
// the window is on.
SIZE WorkAreaSize(HWND window);
// That work area in screen pixels; the monitor nearest the window when it
// is on none.
window_logic::Rect WorkArea(HWND window);

}  // namespace quarvel::win32
