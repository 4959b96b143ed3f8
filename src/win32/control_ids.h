// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 id of each control, derived from its design name, so that the
// windows, their message handlers and the tests that drive them by window
// messages agree without a list of numbers.
#pragma once

#include <string_view>

namespace quarvel::win32 {

// "Button14" is 114, "RadioButton5" 205, "Edit3" 503, the menu item
// "English1" 801; 0 for a name of no known kind.
int ControlId(std::string_view name);

}  // namespace quarvel::win32
