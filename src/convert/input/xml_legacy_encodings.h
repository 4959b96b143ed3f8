// SPDX-License-Identifier: GPL-3.0-or-later
// Single-byte encodings an inventory file may declare that Expat does not
// know itself: Windows-1252, in which Windows editors save "ANSI" text.
#pragma once

#include <expat.h>

namespace quarvel {

// Expat's unknown-encoding handler: fills info for a known name.
int XMLCALL FillLegacyEncoding(void* data, const XML_Char* name, XML_Encoding* info);

}  // namespace quarvel
