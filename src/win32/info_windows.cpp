// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's rows; links are notifying labels drawn blue.
#include "info_windows.h"

#include "control_ids.h"

namespace quarvel::win32 {

using namespace window_logic;

// The rows are moved into rows_ before the loop, which must therefore read rows_ and not the
// emptied parameter. Only a row with something to open gets SS_NOTIFY, without which a static
// control sends no click. The shell is kept by reference and must outlive the window.
InfoWindow::InfoWindow(const window_logic::InfoWindowDesign& design, std::vector<Row> rows, ShellOpener& shell)
    : rows_(std::move(rows)), shell_(shell) {
  const window_logic::Rect& window = design.window;
  CreateTopLevel(L"QuarvelInfoWindow", design.title, window.left, window.top, window.width, window.height, nullptr);
  for (const Row& row : rows_) {
    AddControl(L"STATIC", row.shown, SS_LEFT | SS_NOPREFIX | (row.opened.empty() ? 0 : SS_NOTIFY), row.name, row.place);
  }
}

void InfoWindow::SetCaption(std::string_view control, const std::string& caption) { SetText(control, caption); }

LRESULT InfoWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        // Hidden, not destroyed, so the same window and its controls can be shown again.
        ShowWindow(Hwnd(), SW_HIDE);
      } else if (HIWORD(wparam) == STN_CLICKED) {
        for (const Row& row : rows_) {
          // These windows have no error box; a link that cannot be opened
          // does nothing visible.
          if (LOWORD(wparam) == ControlId(row.name) && !row.opened.empty()) (void)shell_.Open(row.opened);
        }
      }
      return 0;
    case WM_CLOSE: ShowWindow(Hwnd(), SW_HIDE); return 0;
    case WM_CTLCOLORSTATIC:
      // For this message wparam carries the label's device context and lparam its handle; a row
      // with nothing to open keeps the default text colour.
      for (const Row& row : rows_) {
        if (reinterpret_cast<HWND>(lparam) == Control(row.name) && !row.opened.empty()) {
          SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 255));
        }
      }
      SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETCURSOR:
      for (const Row& row : rows_) {
        if (reinterpret_cast<HWND>(wparam) == Control(row.name) && !row.opened.empty()) {
          SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
          // TRUE ends the handling of the message; otherwise the default cursor would replace the
          // hand.
          return TRUE;
        }
      }
      break;
    default: break;
  }
  return WindowBase::Handle(message, wparam, lparam);
}

// Turns each design row into two labels, the caption with nothing to open and the value with its
// target, and adds the licence line last. The caller owns the returned window.
InfoWindow* CreateAboutWindow(ShellOpener& shell) {
  std::vector<InfoWindow::Row> rows;
  for (const AboutRowDesign& row : kAboutRows) {
    rows.push_back(
        {row.caption_name, row.caption, "", {kAboutCaptionLeft, row.top, kAboutCaptionWidth, kAboutRowHeight}});
    const AboutText text = AboutValueText(row.value);
    rows.push_back(
        {row.value_name, text.shown, text.opened, {kAboutValueLeft, row.top, kAboutValueWidth, kAboutRowHeight}});
  }
  rows.push_back({kLicenceLabel, kLicenceLine, "", kLicencePlace});
  return new InfoWindow(kAboutWindow, std::move(rows), shell);
}

}  // namespace quarvel::win32
