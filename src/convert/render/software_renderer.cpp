// SPDX-License-Identifier: GPL-3.0-or-later
// Orthographic view turned 45 degrees about the vertical and looking 30
// degrees down; LDraw's y points down, as the picture's rows do.
#include "convert/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quarvel {
namespace {

// Draws a scene on the CPU into a float colour buffer and a depth buffer that all triangles and
// lines share. RenderScene first rotates the corners of the items' boxes to find the extent, and
// from it sets the scale and offset. Each face and edge line then goes through Place, Rotate and
// ToScreen into the Rasteriser, and Finish turns the colours into bytes. SetView has to precede
// ToScreen, and solid faces have to precede transparent ones, which test the depth buffer but do
// not write it.
struct Vec {
  float x, y, z;
};

struct Rgb {
  float r, g, b;
};

Rgb ToRgb(std::uint32_t value) {
  return {static_cast<float>((value >> 16) & 0xFF), static_cast<float>((value >> 8) & 0xFF),
          static_cast<float>(value & 0xFF)};
}

class Rasteriser {
 public:
  Rasteriser(int width, int height) : width_(width), height_(height) {
    // Infinity lets the first finite surface at a pixel pass the depth test.
    depth_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                  std::numeric_limits<float>::infinity());
    const Rgb background = ToRgb(kPictureBackground);
    color_.assign(depth_.size(), background);
  }

  // The rotation into view space, then the picture's scale and offset.
  void SetView(float scale, float offset_x, float offset_y) {
    scale_ = scale;
    offset_x_ = offset_x;
    offset_y_ = offset_y;
  }

  // Turns about the vertical, then tilts. A smaller z is nearer: the point (0, -1, 0), one unit
  // up, becomes about (0, -0.87, -0.5), so tops come towards the viewer.
  static Vec Rotate(const Vec& p) {
    const float x1 = p.x * kCosYaw - p.z * kSinYaw;
    const float z1 = p.x * kSinYaw + p.z * kCosYaw;
    return {x1, p.y * kCosPitch - z1 * kSinPitch, p.y * kSinPitch + z1 * kCosPitch};
  }

  // z is left unscaled, so depths and kLineBias stay in LDraw units whatever the picture's size.
  Vec ToScreen(const Vec& view) const { return {view.x * scale_ + offset_x_, view.y * scale_ + offset_y_, view.z}; }

  // blend: the colour's opacity from 0 to 1; a blended triangle leaves the
  // depth buffer as it was.
  void Triangle(Vec a, Vec b, Vec c, const Rgb& color, float opacity, bool write_depth) {
    // Twice the signed area. Its sign tells the winding, and swapping two corners makes it
    // positive, so faces wound either way are filled; zero would break the division below.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
      std::swap(b, c);
      area = -area;
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 > x1 || y0 > y1) return;
    // Edge functions w(p) = A x + B y + C, positive inside; stepped by A per
    // pixel and B per row.
    const auto edge = [](const Vec& p, const Vec& q) {
      return std::array<float, 3>{p.y - q.y, q.x - p.x, p.x * q.y - p.y * q.x};
    };
    // Each function belongs to the corner opposite its edge, and the three add up to area. For
    // (0,0), (4,0), (0,4) the area is 16, and the pixel centre (0.5, 0.5) gets 12, 2 and 2.
    const std::array<float, 3> e0 = edge(b, c), e1 = edge(c, a), e2 = edge(a, b);
    const float inverse = 1.0f / area;
    // Pixels are sampled at their centres.
    const float px = static_cast<float>(x0) + 0.5f;
    for (int y = y0; y <= y1; ++y) {
      const float py = static_cast<float>(y) + 0.5f;
      float w0 = e0[0] * px + e0[1] * py + e0[2];
      float w1 = e1[0] * px + e1[1] * py + e1[2];
      float w2 = e2[0] * px + e2[1] * py + e2[2];
      std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x0);
      for (int x = x0; x <= x1; ++x, ++at, w0 += e0[0], w1 += e1[0], w2 += e2[0]) {
        // Zero counts as inside, so a centre lying right on an edge is not dropped.
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const float z = (w0 * a.z + w1 * b.z + w2 * c.z) * inverse;
        // At equal depth the earlier face stays.
        if (z >= depth_[at]) continue;
        Put(at, color, opacity);
        if (write_depth) depth_[at] = z;
      }
    }
  }

  // Lines are drawn a little in front of the faces they lie on.
  void Line(const Vec& a, const Vec& b, const Rgb& color, float opacity) {
    // One step per pixel along the longer axis leaves no holes: (0,0) to (10,4) takes 10 steps and
    // 11 points.
    const float steps = std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    // Checked before the conversion to int, which is undefined for values out of range.
    if (!std::isfinite(steps) || steps > 1e6f) return;
    const int n = static_cast<int>(steps);
    for (int i = 0; i <= n; ++i) {
      // A line seen end-on has n = 0 and becomes one point, without dividing 0 by 0.
      const float t = n == 0 ? 0 : static_cast<float>(i) / static_cast<float>(n);
      const float x = a.x + (b.x - a.x) * t;
      const float y = a.y + (b.y - a.y) * t;
      // Bounds are tested while still float, because a negative value must not reach the unsigned
      // index.
      if (x < 0 || y < 0 || x >= static_cast<float>(width_) || y >= static_cast<float>(height_)) continue;
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
      const float z = a.z + (b.z - a.z) * t - kLineBias;
      // Lines read the depth buffer without writing it, so a later face in front of the recorded
      // surface can still cover them.
      if (z > depth_[at]) continue;
      Put(at, color, opacity);
    }
  }

  Picture Finish() const {
    Picture picture{width_, height_, {}};
    picture.rgb.reserve(color_.size() * 3);
    for (const Rgb& c : color_) {
      for (const float v : {c.r, c.g, c.b}) {
        // Rounds before clamping, so the narrowing to a byte cannot wrap.
        picture.rgb.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
      }
    }
    return picture;
  }

 private:
  static constexpr float kCosYaw = 0.70710678f;
  static constexpr float kSinYaw = 0.70710678f;
  static constexpr float kCosPitch = 0.8660254f;
  static constexpr float kSinPitch = 0.5f;
  static constexpr float kLineBias = 1.0f;  // in LDraw units

  void Put(std::size_t at, const Rgb& color, float opacity) {
    Rgb& out = color_[at];
    if (opacity >= 1) {
      out = color;
      return;
    }
    // Moves each channel part of the way: 200 over 100 at opacity 0.5 gives 150.
    out = {out.r + (color.r - out.r) * opacity, out.g + (color.g - out.g) * opacity,
           out.b + (color.b - out.b) * opacity};
  }

  int width_;
  int height_;
  float scale_ = 1;
  float offset_x_ = 0;
  float offset_y_ = 0;
  std::vector<float> depth_;
  std::vector<Rgb> color_;
};

// The offset comes first in m, then the 3 by 3 part row by row.
Vec Place(const float* m, const float* p) {
  return {m[0] + m[3] * p[0] + m[4] * p[1] + m[5] * p[2], m[1] + m[6] * p[0] + m[7] * p[1] + m[8] * p[2],
          m[2] + m[9] * p[0] + m[10] * p[1] + m[11] * p[2]};
}

// Shading by the face's slant to a light from above, left and front; either
// side of a face is lit alike, since parts do not all wind their faces alike.
float Shade(const Vec& a, const Vec& b, const Vec& c) {
  const Vec u{b.x - a.x, b.y - a.y, b.z - a.z};
  const Vec v{c.x - a.x, c.y - a.y, c.z - a.z};
  const Vec n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // A face without area has no normal; it keeps its full colour.
  if (length == 0) return 1;
  // The corners arrive already rotated, so the light is fixed to the view, not to the model. Its
  // length is just under 1, which keeps the result between 0.5 and 1.
  constexpr Vec kLight{-0.35f, -0.8f, -0.48f};
  const float lit = std::fabs(n.x * kLight.x + n.y * kLight.y + n.z * kLight.z) / length;
  return 0.5f + 0.5f * lit;
}

// The twelve triangles of a box, for a part shown as its box.
void BoxTriangles(const Box& box, std::vector<ShapeTriangle>& out) {
  // The bits of i choose the maximum on x, y and z: corner 5 is maximum x, minimum y, maximum z.
  const auto corner = [&](int i, float* p) {
    p[0] = (i & 1) ? box.max[0] : box.min[0];
    p[1] = (i & 2) ? box.max[1] : box.min[1];
    p[2] = (i & 4) ? box.max[2] : box.min[2];
  };
  // Corners run around each face, so splitting from the first to the third gives two triangles
  // that cover it.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& face : kFaces) {
    ShapeTriangle t1, t2;
    corner(face[0], t1.points);
    corner(face[1], t1.points + 3);
    corner(face[2], t1.points + 6);
    corner(face[0], t2.points);
    corner(face[2], t2.points + 3);
    corner(face[3], t2.points + 6);
    out.push_back(t1);
    out.push_back(t2);
  }
}

}  // namespace

Picture RenderScene(const std::vector<SceneItem>& scene, const LdrawColors& colors, int width, int height) {
  Rasteriser raster(width, height);
  // Fitted to the corners of the items' boxes as seen.
  float min_x = std::numeric_limits<float>::infinity(), max_x = -min_x, min_y = min_x, max_y = -min_x;
  for (const SceneItem& item : scene) {
    const Box& box = item.shape->box;
    for (int i = 0; i < 8; ++i) {
      const float corner[3] = {(i & 1) ? box.max[0] : box.min[0], (i & 2) ? box.max[1] : box.min[1],
                               (i & 4) ? box.max[2] : box.min[2]};
      const Vec v = Rasteriser::Rotate(Place(item.matrix, corner));
      min_x = std::min(min_x, v.x);
      max_x = std::max(max_x, v.x);
      min_y = std::min(min_y, v.y);
      max_y = std::max(max_y, v.y);
    }
  }
  // Nothing to fit, or an extent that is not finite, gives a plain background.
  if (scene.empty() || !std::isfinite(max_x - min_x) || !std::isfinite(max_y - min_y)) return raster.Finish();
  const float margin = 0.04f * static_cast<float>(std::min(width, height));
  const float room_x = std::max(1.0f, static_cast<float>(width) - 2 * margin);
  const float room_y = std::max(1.0f, static_cast<float>(height) - 2 * margin);
  // The tighter direction decides. At 800 by 600 the margin is 24 and the room 752 by 552, so a
  // view 376 by 100 units large gets min(2, 5.52) = 2. The small floor keeps a flat extent from
  // dividing by zero.
  const float scale = std::min(room_x / std::max(1e-3f, max_x - min_x), room_y / std::max(1e-3f, max_y - min_y));
  // Puts the middle of the extent on the middle of the picture.
  raster.SetView(scale, static_cast<float>(width) / 2 - scale * (min_x + max_x) / 2,
                 static_cast<float>(height) / 2 - scale * (min_y + max_y) / 2);

  std::vector<ShapeTriangle> box_triangles;
  // Solid colours first, writing depth; then the transparent ones over them.
  for (const bool transparent_pass : {false, true}) {
    for (const SceneItem& item : scene) {
      const LdrawColor main = colors.ColorOf(item.color);
      // The main code takes the item's colour, and the edge code takes that colour's edge value
      // but keeps its alpha.
      const auto color_of = [&](std::int32_t code) {
        if (code == kMainColorCode) return main;
        if (code == kEdgeColorCode) {
          LdrawColor edge = main;
          edge.value = main.edge;
          return edge;
        }
        return colors.ColorOf(code);
      };
      const std::vector<ShapeTriangle>* triangles = &item.shape->triangles;
      if (!item.shape->problem.empty() || item.shape->triangles.empty()) {
        // The vector is reused from item to item, so the last box must go first.
        box_triangles.clear();
        BoxTriangles(item.shape->box, box_triangles);
        triangles = &box_triangles;
      }
      for (const ShapeTriangle& t : *triangles) {
        const LdrawColor color = color_of(t.color);
        // Decided per triangle, so a part with both solid and clear faces is drawn partly in each
        // pass.
        if ((color.alpha < 255) != transparent_pass) continue;
        const Vec a = Rasteriser::Rotate(Place(item.matrix, t.points));
        const Vec b = Rasteriser::Rotate(Place(item.matrix, t.points + 3));
        const Vec c = Rasteriser::Rotate(Place(item.matrix, t.points + 6));
        const float shade = Shade(a, b, c);
        const Rgb rgb = ToRgb(color.value);
        raster.Triangle(raster.ToScreen(a), raster.ToScreen(b), raster.ToScreen(c),
                        {rgb.r * shade, rgb.g * shade, rgb.b * shade}, static_cast<float>(color.alpha) / 255.0f,
                        !transparent_pass);
      }
      // Edges follow the item's main colour, so they are drawn in one pass only, after that pass's
      // faces of the same item.
      if ((main.alpha < 255) != transparent_pass) continue;
      for (const ShapeEdge& e : item.shape->edges) {
        const LdrawColor color = color_of(e.color);
        // Opacity is held at 128 of 255 or more, so the outlines of very clear parts still show.
        raster.Line(raster.ToScreen(Rasteriser::Rotate(Place(item.matrix, e.points))),
                    raster.ToScreen(Rasteriser::Rotate(Place(item.matrix, e.points + 3))), ToRgb(color.value),
                    static_cast<float>(std::max<int>(color.alpha, 128)) / 255.0f);
      }
    }
  }
  return raster.Finish();
}

}  // namespace quarvel
