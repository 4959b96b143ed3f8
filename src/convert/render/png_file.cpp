// SPDX-License-Identifier: GPL-3.0-or-later
// libpng writes into memory; the file is written whole through the system's
// own open, which takes UTF-8 names on every platform.
#include "convert/render/png_file.h"

#include <csetjmp>
#include <memory>
#include <new>

#include "convert/files/errors.h"
#include "convert/files/system_files.h"
#include "convert/render/png_functions.h"

namespace quarvel {
namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(Png().get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void Flush(png_structp) {}

}  // namespace

std::string EncodePng(const Picture& picture) {
  const PngFunctions& lib = Png();
  std::string bytes;
  png_structp png = lib.create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) throw std::bad_alloc();
  png_infop info = lib.create_info_struct(png);
  if (info == nullptr) {
    lib.destroy_write_struct(&png, nullptr);
    throw std::bad_alloc();
  }
  // libpng's failures (only running out of memory, for data made here)
  // come back through this jump; nothing with a destructor lives between.
  if (setjmp(*lib.set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf)))) {
    lib.destroy_write_struct(&png, &info);
    throw std::bad_alloc();
  }
  lib.set_write_fn(png, &bytes, Append, Flush);
  lib.set_ihdr(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  lib.write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  for (int y = 0; y < picture.height; ++y) {
    lib.write_row(png, const_cast<png_bytep>(picture.rgb.data() + stride * static_cast<std::size_t>(y)));
  }
  lib.write_end(png, info);
  lib.destroy_write_struct(&png, &info);
  return bytes;
}

void RequirePngWriter() { Png(); }

void WritePng(const std::string& path, const Picture& picture) {
  const std::string bytes = EncodePng(picture);
  system_files::ClearError();
  std::FILE* file = system_files::Open(path, "wb");
  if (file == nullptr) {
    const int error = system_files::LastError();
    throw InOutError(system_files::InOutCode(error, path), path, error);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int error = written ? 0 : system_files::LastError();
  if (std::fclose(file) != 0 || !written) {
    const int code = error != 0 ? error : system_files::LastError();
    throw InOutError(system_files::InOutCode(code, path), path, code);
  }
}

}  // namespace quarvel
