// SPDX-License-Identifier: GPL-3.0-or-later
// A small model drawn from the real parts of ldraw-mini: close to its golden
// picture, every colour of it to be seen, and the same PNG bytes each time.
#include "convert/render/software_renderer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "convert/library/ldraw_library.h"
#include "convert/render/png_file.h"

namespace quarvel {
namespace {

const std::string kFixtures = QUARVEL_FIXTURES_DIR;

Picture DecodePng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) picture.rgb.clear();
  return picture;
}

// A red 2 x 4 brick, a blue 2 x 2 brick beside it and a transparent
// yellow plate on it.
Picture TinyModel() {
  LdrawLibrary library(kFixtures + "/ldraw-mini", RealFileSystem());
  std::vector<SceneItem> scene(3);
  scene[0] = {&library.geometry.Shape("3001.dat"), 4, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
  scene[1] = {&library.geometry.Shape("3003.dat"), 1, {70, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
  scene[2] = {&library.geometry.Shape("3020.dat"), 46, {0, -8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
  return RenderScene(scene, library.colors, 120, 90);
}

TEST(SoftwareRendererTest, ATinyModelLooksAsItsGoldenPicture) {
  const Picture picture = TinyModel();
  const std::string golden_path = kFixtures + "/render/tiny-model.png";
  const Picture golden = DecodePng(golden_path);
  if (golden.rgb.empty()) {
    WritePng("tiny-model-actual.png", picture);
    FAIL() << "no golden picture at " << golden_path << "; the picture drawn is tiny-model-actual.png";
  }
  ASSERT_EQ(golden.width, picture.width);
  ASSERT_EQ(golden.height, picture.height);
  // Rounding may differ between compilers: a few pixels, a few levels.
  std::size_t far = 0;
  double total = 0;
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    const int difference = std::abs(int{picture.rgb[i]} - int{golden.rgb[i]});
    total += difference;
    if (difference > 48) ++far;
  }
  EXPECT_LT(total / static_cast<double>(picture.rgb.size()), 2.0);
  EXPECT_LT(far, picture.rgb.size() / 100);
}

TEST(SoftwareRendererTest, EachColourOfTheModelIsSeenAndThePngIsTheSameEachTime) {
  const Picture picture = TinyModel();
  // A face's colour at some shade; the transparent yellow over red, blue or
  // the background is at least more yellow than either.
  const auto seen = [&](std::uint32_t value) {
    for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
      for (float shade = 0.5f; shade <= 1.0f; shade += 0.01f) {
        bool close = true;
        for (int c = 0; c < 3; ++c) {
          const float want = static_cast<float>((value >> (16 - 8 * c)) & 0xFF) * shade;
          close = close && std::fabs(static_cast<float>(picture.rgb[i + static_cast<std::size_t>(c)]) - want) <= 3;
        }
        if (close) return true;
      }
    }
    return false;
  };
  LdrawColors colors;
  colors.Load(kFixtures + "/ldraw-mini/LDConfig.ldr", RealFileSystem());
  EXPECT_TRUE(seen(colors.ColorOf(4).value)) << "red";
  EXPECT_TRUE(seen(colors.ColorOf(1).value)) << "blue";
  bool yellowish = false;
  for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
    yellowish = yellowish || (picture.rgb[i] > 150 && picture.rgb[i + 1] > 120 && picture.rgb[i + 2] < 80);
  }
  EXPECT_TRUE(yellowish) << "transparent yellow";
  EXPECT_EQ(EncodePng(picture), EncodePng(TinyModel()));
}

}  // namespace
}  // namespace quarvel
