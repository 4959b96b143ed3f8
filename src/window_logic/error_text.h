// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the windows' error box in the language the window shows; the
// command line keeps the core's English message.
#pragma once

#include <exception>
#include <string>

#include "window_logic/captions.h"

namespace quarvel::window_logic {

// The message with the system's explanation where it adds one, without the file.
std::string ErrorWords(const std::exception& error, Language language);

// The message, then the file it names on a line of its own. In English the
// core's message byte for byte; in Italian the core's errors the program
// knows by kind, and any other in its English words.
std::string ErrorBoxText(const std::exception& error, Language language);

}  // namespace quarvel::window_logic
