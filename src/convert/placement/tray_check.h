// SPDX-License-Identifier: GPL-3.0-or-later
// What a laid-out tray must be, for tests and fuzz targets to check.
#pragma once

#include <string>
#include <vector>

#include "convert/placement/tray_layout.h"

namespace quarvel {

// Empty when every piece is placed once, the groups and the pieces in
// each follow LayOutTray's order, each box lies on the ground with its
// bottom at y = 0, rows are no wider than the tray and no two boxes
// overlap; otherwise what is wrong.
std::string CheckTray(const std::vector<TrayPiece>& pieces, const std::vector<TrayGroup>& groups);

}  // namespace quarvel
