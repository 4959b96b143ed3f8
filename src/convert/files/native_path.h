// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as the machine's file system spells them. Settings files may come
// from Windows, so off Windows a "\" in their paths is a folder separator.
#pragma once

#include <string>

namespace quarvel {

// A path from a settings file with every separator in the platform's own
// form: off Windows each "\" becomes "/", so "c:\ldraw\x.txt" is the file
// "x.txt" in "c:/ldraw" and no file whose name holds a "\" is ever made. On
// Windows, unchanged. Paths the user names directly (a page on the command
// line or picked in a window) are taken as they are.
std::string NativePath(const std::string& path);

}  // namespace quarvel
