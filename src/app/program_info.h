// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages the Help window offers; the author and addresses of the
// About window are in program_identity.h.
#pragma once

#include <string>

namespace quarvel {

// The help pages: in the folder "help" beside the executable when they are
// there, else in the installed data folder (/usr/share/quarvel/help/ for a
// program in /usr/bin/).
std::string EnglishHelpPage();
std::string ItalianHelpPage();

}  // namespace quarvel
