// SPDX-License-Identifier: GPL-3.0-or-later
// A build without libpng: pictures are still drawn, for the windows, but
// cannot be written as files.
#include "convert/files/errors.h"
#include "convert/render/png_file.h"

namespace quarvel {

std::string EncodePng(const Picture&) { throw Error(ErrorKind::PicturesUnsupported); }

void RequirePngWriter() { throw Error(ErrorKind::PicturesUnsupported); }

void WritePng(const std::string&, const Picture&) { throw Error(ErrorKind::PicturesUnsupported); }

}  // namespace quarvel
