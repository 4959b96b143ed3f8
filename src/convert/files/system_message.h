// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own explanation of an error code, one source file per
// platform, for the input/output errors that have no text of the program's.
#pragma once

#include <string>

namespace quarvel {

// The system's sentence for one of its own codes (errno, or a Windows
// error), without its final full stop or line end; empty for 0.
std::string SystemErrorText(int system_code);

// The system's sentence for a program input/output code outside the
// program's table; empty where the system has none (off Windows those codes
// are the program's, not the system's).
std::string SystemErrorExplanation(int code);

}  // namespace quarvel
