// The Help and About windows' rows; links are notifying labels drawn blue.
#include "info_windows.h"

#include "app/program_identity.h"
#include "control_ids.h"
#include "ui/program_info.h"

namespace quarvel::win32 {

InfoWindow::InfoWindow(const char* title, window_logic::Rect window, std::vector<Row> rows, ui::ShellOpener& shell)
    : rows_(std::move(rows)), shell_(shell) {
  CreateTopLevel(L"QuarvelInfoWindow", title, window.left, window.top, window.width, window.height, nullptr);
  for (const Row& row : rows_) {
    AddControl(L"STATIC", row.shown, SS_LEFT | SS_NOPREFIX | (row.opened.empty() ? 0 : SS_NOTIFY), row.name,
               row.place);
  }
}

LRESULT InfoWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) {
        ShowWindow(hwnd(), SW_HIDE);
      } else if (HIWORD(wparam) == STN_CLICKED) {
        for (const Row& row : rows_) {
          // These windows have no error box; a link that cannot be opened
          // does nothing visible.
          if (LOWORD(wparam) == ControlId(row.name) && !row.opened.empty()) (void)shell_.Open(row.opened);
        }
      }
      return 0;
    case WM_CLOSE:
      ShowWindow(hwnd(), SW_HIDE);
      return 0;
    case WM_CTLCOLORSTATIC:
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
          return TRUE;
        }
      }
      break;
    default:
      break;
  }
  return WindowBase::Handle(message, wparam, lparam);
}

InfoWindow* CreateHelpWindow(ui::ShellOpener& shell) {
  const std::string english = ui::EnglishHelpPage(), italian = ui::ItalianHelpPage();
  return new InfoWindow("Help", {426, 220, 322, 120},
                        {{"Label1", english, english, {24, 32, 290, 17}}, {"Label2", italian, italian, {24, 72, 290, 17}}},
                        shell);
}

InfoWindow* CreateAboutWindow(ui::ShellOpener& shell) {
  return new InfoWindow("About", {445, 445, 298, 173},
                        {{"Label6", "By", "", {24, 24, 62, 17}},
                         {"Label3", kAuthorName, "", {88, 24, 200, 17}},
                         {"Label7", "Version", "", {24, 64, 62, 17}},
                         {"Label8", kProgramVersion, "", {88, 64, 200, 17}},
                         {"Label1", "Contact: ", "", {24, 104, 62, 17}},
                         {"Label2", kContactAddress, std::string("mailto:") + kContactAddress, {88, 104, 200, 17}},
                         {"Label4", "Web Site:", "", {24, 144, 62, 17}},
                         {"Label5", kWebSite, kWebSite, {88, 144, 200, 17}}},
                        shell);
}

}  // namespace quarvel::win32
