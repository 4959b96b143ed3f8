// SPDX-License-Identifier: GPL-3.0-or-later
// The zlib functions that read the gzipped downloads, in one table: the
// library linked in, or loaded the first time a run opens a download.
#pragma once

#include <zlib.h>

#include "convert/files/library_functions.h"

#ifdef _WIN32
#define QUARVEL_ZLIB_OPEN_FUNCTION(F) F(open_wide, gzopen_w)
#else
#define QUARVEL_ZLIB_OPEN_FUNCTION(F) F(open, gzopen)
#endif

#define QUARVEL_ZLIB_FUNCTIONS(F) \
  QUARVEL_ZLIB_OPEN_FUNCTION(F)   \
  F(buffer, gzbuffer)             \
  F(read, gzread)                 \
  F(error, gzerror)               \
  F(offset, gzoffset)             \
  F(close, gzclose)

namespace quarvel {

QUARVEL_FUNCTION_TABLE(ZlibFunctions, QUARVEL_ZLIB_FUNCTIONS)

// Throws LibraryError (convert/files/shared_library.h) when the library
// cannot be loaded.
const ZlibFunctions& Zlib();

}  // namespace quarvel
