// SPDX-License-Identifier: GPL-3.0-or-later
// A picture written as a PNG file, through libpng.
#pragma once

#include <string>

#include "convert/render/software_renderer.h"

namespace quarvel {

// The PNG bytes of picture: 8-bit RGB, no time or text chunks, so that one
// picture always gives the same bytes.
std::string EncodePng(const Picture& picture);

// Throws what WritePng would for want of libpng (not installed, or not in
// this build), so that a run can fail before it writes anything else.
void RequirePngWriter();

// Writes EncodePng's bytes to path (UTF-8). Raises InOutError.
void WritePng(const std::string& path, const Picture& picture);

}  // namespace quarvel
