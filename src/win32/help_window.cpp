// SPDX-License-Identifier: GPL-3.0-or-later
// The help page read, made plain text and shown with Windows' line ends.
#include "help_window.h"

#include <array>
#include <memory>

#include "convert/files/text_file.h"
#include "window_logic/help_text.h"
#include "window_logic/info_layout.h"

namespace quarvel::win32 {
namespace {

using namespace window_logic;

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

}  // namespace

HelpWindow::HelpWindow() {
  const Rect& window = kHelpWindow.window;
  CreateTopLevel(L"QuarvelHelpWindow", kHelpWindow.title, window.left, window.top, window.width, window.height, nullptr,
                 true);
  AddControl(
      L"EDIT", "", WS_VSCROLL | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kHelpPageName,
      {kHelpPageMargin, kHelpPageMargin, window.width - 2 * kHelpPageMargin, window.height - 2 * kHelpPageMargin});
  // The edit box's own limit is for typing; a page may be longer.
  SendMessageW(Control(kHelpPageName), EM_SETLIMITTEXT, 0, 0);
}

void HelpWindow::SetCaption(std::string_view control, const std::string& caption) { SetText(control, caption); }

// A page that cannot be read shows as empty: this window has no error box.
void HelpWindow::ShowPage(const std::string& path) {
  std::string html;
  try {
    const std::unique_ptr<LineReader> page = RealFileSystem().OpenForReading(path);
    std::array<char, 1 << 14> chunk{};
    for (std::size_t read; (read = page->ReadBytes(chunk.data(), chunk.size())) != 0;) html.append(chunk.data(), read);
  } catch (const std::exception&) {
    html.clear();
  }
  ShowText(PlainTextOfHtml(html));
}

void HelpWindow::ShowText(const std::string& text) { SetText(kHelpPageName, WithCrLf(text)); }

Anchor HelpWindow::AnchorOf(std::string_view) const { return kHelpPageAnchor; }

bool HelpWindow::ShrinksItsControls() const { return true; }

LRESULT HelpWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) ShowWindow(Hwnd(), SW_HIDE);
      return 0;
    case WM_CLOSE: ShowWindow(Hwnd(), SW_HIDE); return 0;
    // A read-only edit box is drawn as a disabled one; a page reads better on white.
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == Control(kHelpPageName)) {
        SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    default: break;
  }
  return WindowBase::Handle(message, wparam, lparam);
}

}  // namespace quarvel::win32
