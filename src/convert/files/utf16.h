// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 text for the Windows calls: paths are UTF-8 everywhere else in the
// program. Built on Windows only.
#pragma once

#include <string>

namespace quarvel {

std::wstring Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::wstring& text);

}  // namespace quarvel
