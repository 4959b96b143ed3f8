// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop of the Win32 windows with the keyboard habits of the
// Linux windows: Tab moves between controls, Enter presses the focused push
// button, Escape closes a secondary window.
#pragma once

#include <windows.h>

#include <vector>

namespace quarvel::win32 {

// Handles one keyboard message for the window it belongs to; false when the
// message is left to the ordinary dispatch.
bool HandleKeyboard(MSG& message, const std::vector<HWND>& windows);

// Runs until the main window has closed; returns the exit code.
int RunMessageLoop(const std::vector<HWND>& windows);

}  // namespace quarvel::win32
