// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows the codes outside the table are Windows numbers the program
// gives to failures, which the system's own texts would misread.
#include "convert/files/system_message.h"

namespace quarvel {

std::string SystemErrorExplanation(int) { return {}; }

}  // namespace quarvel
