// Paths as the machine's file system spells them. Settings and pages may
// hold Windows paths; off Windows "\" is read as a folder separator too.
#pragma once

#include <string>

namespace quarvel {

// The path with every separator in the platform's own form: off Windows each
// "\" becomes "/", so "c:\ldraw\x.txt" is the file "x.txt" in "c:/ldraw" and
// no file whose name holds a "\" is ever made. On Windows, unchanged.
std::string NativePath(const std::string& path);

}  // namespace quarvel
