// SPDX-License-Identifier: GPL-3.0-or-later
// A model's type 1 lines as scene items.
#include "convert/render/model_scene.h"

namespace quarvel {

// Keeps an item for each line ParseSubFileLine accepts and skips the others; items point at the
// shapes geometry hands out, so they are usable only while those shapes live.
std::vector<SceneItem> ReadModelScene(const std::string& path, FileSystem& files, PartGeometry& geometry) {
  std::vector<SceneItem> items;
  auto file = files.OpenForReading(path);
  std::string line;
  while (!file->AtEnd()) {
    file->ReadLine(&line);
    SceneItem item;
    std::string_view part;
    if (!ParseSubFileLine(line, &item.color, item.matrix, &part)) continue;
    item.shape = &geometry.Shape(part);
    items.push_back(item);
  }
  file->Close();
  return items;
}

}  // namespace quarvel
