// SPDX-License-Identifier: GPL-3.0-or-later
// Environment variables read in UTF-16 from the system, so that a value
// outside the ANSI code page arrives whole. Built on Windows only.
#pragma once

#include <string>

namespace quarvel {

// The variable's value in UTF-8; empty when it is unset or empty.
std::string EnvironmentVariable(const wchar_t* name);

}  // namespace quarvel
