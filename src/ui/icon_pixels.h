// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon's sizes as premultiplied ARGB pixels, made from its PNG
// files at build time (icon_pixels_tool.cpp).
#pragma once

#include <cstdint>

namespace quarvel::ui {

struct IconPixels {
  int size;  // width and height
  const std::uint32_t* argb;
};

extern const IconPixels kProgramIconSizes[];
extern const int kProgramIconSizeCount;

}  // namespace quarvel::ui
