// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icons in all their sizes as premultiplied ARGB pixels, made
// from their PNG files at build time (icon_pixels_tool.cpp).
#pragma once

#include <cstdint>

namespace quarvel::ui {

struct IconPixels {
  int size;  // width and height
  const std::uint32_t* argb;
};

extern const IconPixels kProgramIconSizes[];
extern const int kProgramIconSizeCount;
extern const IconPixels kDriveIconSizes[];
extern const int kDriveIconSizeCount;
extern const IconPixels kFileIconSizes[];
extern const int kFileIconSizeCount;
extern const IconPixels kFolderOpenIconSizes[];
extern const int kFolderOpenIconSizeCount;
extern const IconPixels kFolderClosedIconSizes[];
extern const int kFolderClosedIconSizeCount;

}  // namespace quarvel::ui
