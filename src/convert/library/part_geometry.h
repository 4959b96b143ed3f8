// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of LDraw part files: sub-files followed through their
// matrices into one list of triangles and edges per part, its bounding box
// and category, each file read once however often it is placed.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convert/files/text_file.h"
#include "convert/library/library_folders.h"

namespace quarvel {

// LDraw's colour codes that mean "the colour of the line placing this" and
// "the edge colour of that".
inline constexpr std::int32_t kMainColorCode = 16;
inline constexpr std::int32_t kEdgeColorCode = 24;

struct Box {
  float min[3] = {0, 0, 0};
  float max[3] = {0, 0, 0};
  bool empty = true;
  void Add(const float* point);
  void Add(const Box& other);
};

// A type 1 line's colour, placement (x y z a b c d e f g h i) and file;
// false when the line is not a whole one.
bool ParseSubFileLine(std::string_view line, std::int32_t* color, float* matrix, std::string_view* file);

// The box a part gets whose file cannot be read whole: a 1 x 1 brick's.
Box DefaultBox();

struct ShapeTriangle {
  std::int32_t color = kMainColorCode;
  float points[9] = {};
};

struct ShapeEdge {
  std::int32_t color = kEdgeColorCode;
  float points[6] = {};
};

struct PartShape {
  Box box;
  std::vector<ShapeTriangle> triangles;  // a quadrilateral as two
  std::vector<ShapeEdge> edges;
  std::string category;  // the first word of the file's title: "Brick", "Plate"
  // Why the part has the default box and no geometry; empty when it was read whole.
  std::string problem;
};

class PartGeometry {
 public:
  // Past these a file, or a part with all its sub-files, is not read on.
  static constexpr std::size_t kFileBytesLimit = std::size_t{8} << 20;
  static constexpr std::size_t kElementsLimit = 4'000'000;
  static constexpr std::size_t kDepthLimit = 64;

  PartGeometry(std::shared_ptr<const LibraryFolders> folders, FileSystem& files)
      : folders_(std::move(folders)), files_(files) {}

  // The shape of the part or sub-file a reference names ("3001.DAT",
  // "s\3001s01.dat"); one that the library lacks has a problem saying so.
  // Safe to call from jobs running side by side; the shape stays put as
  // long as this object lives.
  const PartShape& Shape(std::string_view reference);
  const LibraryFolders& Folders() const { return *folders_; }

 private:
  const PartShape& Load(const std::string& key, std::vector<std::string>& stack);
  void ReadInto(const std::string& path, PartShape& shape, std::vector<std::string>& stack);

  std::shared_ptr<const LibraryFolders> folders_;
  FileSystem& files_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<PartShape>> shapes_;
};

}  // namespace quarvel
