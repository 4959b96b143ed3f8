// SPDX-License-Identifier: GPL-3.0-or-later
// Whether standard error is a terminal, where a progress bar may be drawn.
#pragma once

namespace quarvel {

bool StandardErrorIsTerminal();

}  // namespace quarvel
