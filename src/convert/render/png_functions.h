// SPDX-License-Identifier: GPL-3.0-or-later
// The libpng functions the PNG writer calls, in one table: the library linked
// in, or loaded the first time a run writes a picture.
#pragma once

#include <png.h>

#include "convert/files/library_functions.h"

#define QUARVEL_PNG_FUNCTIONS(F)                    \
  F(create_write_struct, png_create_write_struct)   \
  F(create_info_struct, png_create_info_struct)     \
  F(destroy_write_struct, png_destroy_write_struct) \
  F(set_longjmp_fn, png_set_longjmp_fn)             \
  F(set_write_fn, png_set_write_fn)                 \
  F(get_io_ptr, png_get_io_ptr)                     \
  F(set_ihdr, png_set_IHDR)                         \
  F(write_info, png_write_info)                     \
  F(write_row, png_write_row)                       \
  F(write_end, png_write_end)

namespace quarvel {

QUARVEL_FUNCTION_TABLE(PngFunctions, QUARVEL_PNG_FUNCTIONS)

// Throws LibraryError (convert/files/shared_library.h) when the library
// cannot be loaded.
const PngFunctions& Png();

}  // namespace quarvel
