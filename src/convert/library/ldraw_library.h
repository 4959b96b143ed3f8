// SPDX-License-Identifier: GPL-3.0-or-later
// One LDraw library as a run or a batch uses it: its folder index, the
// geometry of the parts read so far and its colours.
#pragma once

#include <memory>
#include <string>

#include "convert/files/text_file.h"
#include "convert/library/ldraw_colors.h"
#include "convert/library/library_folders.h"
#include "convert/library/part_geometry.h"

namespace quarvel {

struct LdrawLibrary {
  LdrawLibrary(const std::string& root, FileSystem& files)
      : geometry(std::make_shared<const LibraryFolders>(root, files), files) {
    colors.Load(geometry.Folders().ColorFile(), files);
  }

  PartGeometry geometry;
  LdrawColors colors;
};

}  // namespace quarvel
