// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of a scene without graphics hardware: triangles filled by edge
// functions into a depth buffer, flat shaded by their normals, the parts'
// edge lines over them, seen from a fixed three-quarter view fitted to the
// scene.
#pragma once

#include <cstdint>
#include <vector>

#include "convert/library/ldraw_colors.h"
#include "convert/render/model_scene.h"

namespace quarvel {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows from the top, three bytes a pixel
};

inline constexpr std::uint32_t kPictureBackground = 0xF4F4F4;

// Transparent colours (ALPHA below 255) are blended over the solid ones.
// width and height are at least 1.
Picture RenderScene(const std::vector<SceneItem>& scene, const LdrawColors& colors, int width, int height);

}  // namespace quarvel
