// SPDX-License-Identifier: GPL-3.0-or-later
// A line is a tenth of the visible part; a page is all of it less a line.
#include "client_scroll.h"

#include <algorithm>

namespace quarvel::win32 {

void UpdateClientScrollBars(HWND window, SIZE design, SIZE client) {
  // The client without the bars shown now: a bar shown while the window was
  // small must not keep itself by the room it takes.
  const auto style = GetWindowLongPtrW(window, GWL_STYLE);
  const LONG bar_width = GetSystemMetrics(SM_CXVSCROLL), bar_height = GetSystemMetrics(SM_CYHSCROLL);
  if ((style & WS_VSCROLL) != 0) client.cx += bar_width;
  if ((style & WS_HSCROLL) != 0) client.cy += bar_height;
  bool horizontal_bar = client.cx < design.cx, vertical_bar = client.cy < design.cy;
  vertical_bar = vertical_bar || (horizontal_bar && client.cy - bar_height < design.cy);
  horizontal_bar = horizontal_bar || (vertical_bar && client.cx - bar_width < design.cx);
  if (vertical_bar) client.cx -= bar_width;
  if (horizontal_bar) client.cy -= bar_height;
  SCROLLINFO horizontal{
      sizeof(horizontal), SIF_RANGE | SIF_PAGE, 0, int(design.cx) - 1, UINT(std::max(client.cx, 1L)), 0, 0};
  SetScrollInfo(window, SB_HORZ, &horizontal, TRUE);
  SCROLLINFO vertical{
      sizeof(vertical), SIF_RANGE | SIF_PAGE, 0, int(design.cy) - 1, UINT(std::max(client.cy, 1L)), 0, 0};
  SetScrollInfo(window, SB_VERT, &vertical, TRUE);
}

bool ScrollClient(HWND window, int bar, int request) {
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(window, bar, &info)) return false;
  const int line = std::max(int(info.nPage) / 10, 1);
  const int last = std::max(info.nMax - int(info.nPage) + 1, 0);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= std::max(int(info.nPage) - line, line); break;
    case SB_PAGEDOWN: position += std::max(int(info.nPage) - line, line); break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = last; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    default: return false;
  }
  position = std::clamp(position, 0, last);
  if (position == info.nPos) return false;
  SetScrollPos(window, bar, position, TRUE);
  return true;
}

POINT ClientScrollOffset(HWND window) {
  const auto style = GetWindowLongPtrW(window, GWL_STYLE);
  return {(style & WS_HSCROLL) != 0 ? GetScrollPos(window, SB_HORZ) : 0,
          (style & WS_VSCROLL) != 0 ? GetScrollPos(window, SB_VERT) : 0};
}

}  // namespace quarvel::win32
