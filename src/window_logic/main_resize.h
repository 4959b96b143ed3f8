// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window's controls follow the window when it is larger than
// its design: the browser column's lists take the extra room, everything
// right of them moves with the right edge, the status line with the bottom.
#pragma once

#include <string_view>

#include "window_logic/main_layout.h"

namespace quarvel::window_logic {

// Shares, in percent, of the extra width and height that a control's left
// edge, top edge, width and height take.
struct Anchor {
  int left, top, width, height;
};

// The controls right of the browser column keep their distances to the
// right edge and to the top.
inline constexpr Anchor kMovesWithRightEdge = {100, 0, 0, 0};

struct ControlAnchor {
  const char* name;
  Anchor anchor;
};
// The file list, where the pages are, takes more of the height than the
// folder list.
inline constexpr ControlAnchor kMainAnchors[] = {
    {kDriveSelectorName, {0, 0, 100, 0}}, {kFolderListName, {0, 0, 100, 30}}, {kFileListName, {0, 30, 100, 70}},
    {kStatusLine, {0, 100, 100, 0}},      {kPreviewName, {100, 0, 0, 100}},
};

constexpr Anchor MainAnchor(std::string_view control) {
  for (const ControlAnchor& entry : kMainAnchors) {
    if (control == entry.name) return entry.anchor;
  }
  return kMovesWithRightEdge;
}

// place in a client extra_width and extra_height larger than the design,
// or smaller where the extras are negative: each edge moves by its share.
// Any unit works, as long as place and the extras share it.
constexpr Rect StretchedOrShrunk(const Rect& place, const Anchor& anchor, int extra_width, int extra_height) {
  const int left_shift = extra_width * anchor.left / 100, top_shift = extra_height * anchor.top / 100;
  // Each edge moves by its own share, so that two controls sharing an edge
  // keep sharing it whatever the rounding.
  const int right_shift = extra_width * (anchor.left + anchor.width) / 100;
  const int bottom_shift = extra_height * (anchor.top + anchor.height) / 100;
  return {place.left + left_shift, place.top + top_shift, place.width + right_shift - left_shift,
          place.height + bottom_shift - top_shift};
}

// The same in a window that scrolls its client: a client smaller than the
// design shows the rest through the window's scroll bars, so negative
// extras count as none.
constexpr Rect Stretched(const Rect& place, const Anchor& anchor, int extra_width, int extra_height) {
  return StretchedOrShrunk(place, anchor, extra_width > 0 ? extra_width : 0, extra_height > 0 ? extra_height : 0);
}

// The smaller of the design size and the room available: a screen smaller
// than the design gets a window that fits it and scrolls.
constexpr int CappedExtent(int design, int available) {
  return available > 0 && available < design ? available : design;
}

// Where a window whose outer place is window opens in that work area: moved
// in as far as it must, then, where it is still larger, shrunk to it (its
// client then scrolls). Whatever place it remembers from a smaller scale or
// another screen, the title bar and every edge lie inside. A work area that
// tells nothing changes nothing.
constexpr Rect FittedInto(const Rect& window, const Rect& work_area) {
  if (work_area.width <= 0 || work_area.height <= 0) return window;
  const int width = CappedExtent(window.width, work_area.width);
  const int height = CappedExtent(window.height, work_area.height);
  const auto within = [](int start, int extent, int room_start, int room_extent) {
    const int last = room_start + room_extent - extent;
    return start > last ? last : start < room_start ? room_start : start;
  };
  return {within(window.left, width, work_area.left, work_area.width),
          within(window.top, height, work_area.top, work_area.height), width, height};
}

}  // namespace quarvel::window_logic
