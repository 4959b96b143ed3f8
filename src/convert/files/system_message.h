// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own explanation of an error code, one source file per
// platform, for the input/output errors that have no text of the program's.
#pragma once

#include <string>

namespace quarvel {

// The system's sentence for the input/output error code, without its final
// full stop or line end; empty where the system has none (off Windows the
// codes are the program's, not the system's).
std::string SystemErrorExplanation(int code);

}  // namespace quarvel
