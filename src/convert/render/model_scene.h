// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture shows: the parts an LDraw model places, each with its
// colour and placement, their shapes from the library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "convert/files/text_file.h"
#include "convert/library/part_geometry.h"

namespace quarvel {

struct SceneItem {
  const PartShape* shape = nullptr;
  std::int32_t color = kMainColorCode;
  float matrix[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};  // x y z a b c d e f g h i
};

// The type 1 lines of the model at path; a part the library lacks is shown
// as its default box. Raises InOutError when the model cannot be read.
std::vector<SceneItem> ReadModelScene(const std::string& path, FileSystem& files, PartGeometry& geometry);

}  // namespace quarvel
