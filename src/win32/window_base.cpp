// SPDX-License-Identifier: GPL-3.0-or-later
// Window class registration, control creation and DPI scaling.
#include "window_base.h"

#include <utility>

#include "client_scroll.h"
#include "control_ids.h"
#include "convert/files/utf16.h"
#include "dpi_scale.h"

namespace quarvel::win32 {
namespace {

// Builds a top-level window and its child controls from places given in design pixels, and keeps
// them in step with the font, DPI, size and scroll position. CreateTopLevel has to run before
// AddControl, because it opens the window and chooses the font and scale by which controls are
// placed. AddControl records each control in placed_, and later sizing, scrolling and DPI messages
// work every position out afresh from those records. Messages arrive at the static Procedure,
// which finds the object through the window's user data and calls the virtual Handle. The fonts in
// fonts_ belong to the object.
constexpr DWORD kResizableStyle = WS_THICKFRAME | WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL;

}  // namespace

std::wstring Wide(const std::string& utf8) { return Utf16FromUtf8(utf8); }

WindowBase::~WindowBase() {
  if (hwnd_ != nullptr) {
    // DestroyWindow sends its messages before it returns, when the derived part of the object is
    // already gone. With the pointer cleared, Procedure hands them to DefWindowProcW instead of
    // calling Handle.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  // Deleted only after the window, since its controls use these fonts until they are destroyed.
  for (HFONT font : fonts_) DeleteObject(font);
}

HWND WindowBase::Control(std::string_view name) const { return GetDlgItem(hwnd_, ControlId(name)); }

bool WindowBase::SetText(std::string_view control, const std::string& text) {
  HWND target = control.empty() ? hwnd_ : Control(control);
  if (target == nullptr) return false;
  SetWindowTextW(target, Wide(text).c_str());
  return true;
}

void WindowBase::ShowAndRaise() {
  FitToWorkArea();
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
}

void WindowBase::FitToWorkArea() {
  // A maximised window's rectangle overhangs its screen and a minimised one's is not its normal
  // place, so neither can be fitted by its outer rectangle.
  if (IsZoomed(hwnd_) || IsIconic(hwnd_)) return;
  RECT outer{};
  if (!GetWindowRect(hwnd_, &outer)) return;
  const window_logic::Rect work = WorkArea(hwnd_);
  const window_logic::Rect now = {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  const window_logic::Rect fitted = window_logic::FittedInto(now, work);
  if (fitted.left == now.left && fitted.top == now.top && fitted.width == now.width && fitted.height == now.height) {
    return;
  }
  SetWindowPos(hwnd_, nullptr, fitted.left, fitted.top, fitted.width, fitted.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowBase::CreateTopLevel(const wchar_t* class_name, const std::string& title, int left, int top,
                                int client_width, int client_height, HMENU menu, bool resizable) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  // A class is registered once per module, so a second window of the same class skips this block.
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), class_name, &window_class)) {
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &WindowBase::Procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
  }
  // Set before the window exists, because messages sent during its creation already reach Handle,
  // which reads these fields. Until ChooseFonts runs, scale_ is its default of one window pixel
  // per design pixel.
  client_width_ = client_width;
  client_height_ = client_height;
  resizable_ = resizable;
  // No WS_CLIPCHILDREN: group boxes paint only their frame and rely on the
  // window painting their inside.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  if (resizable) style |= kResizableStyle;
  // 100 by 100 is only a placeholder: the real size depends on the DPI and font, which need a
  // window to be measured. The last argument comes back in WM_NCCREATE, where Procedure stores it.
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, class_name, Wide(title).c_str(), style, left, top, 100, 100, nullptr,
                          menu, GetModuleHandleW(nullptr), this);
  ChooseFonts();
  const SIZE design_outer = OuterSizeForClient(hwnd_, DesignSize(), menu != nullptr);
  const SIZE room = WorkAreaSize(hwnd_);
  // One direction too large is enough. With a line height of 20 at 96 dpi, a design 600 high
  // becomes 600 * 20 / 13 = 923 pixels and cannot fit a work area 860 high. The member changes
  // along with the parameter, as Handle and ClientPlace go by the member from here on.
  if (!resizable && (design_outer.cx > room.cx || design_outer.cy > room.cy) && room.cx > 0 && room.cy > 0) {
    resizable_ = resizable = true;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, LONG_PTR(style | kResizableStyle));
    // A style changed on an existing window shows in its frame only after SWP_FRAMECHANGED.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  }
  if (!resizable) {
    SizeForClient(hwnd_, DesignSize(), menu != nullptr);
  } else {
    // The bars show again when the client turns out smaller than the design.
    ShowScrollBar(hwnd_, SB_BOTH, FALSE);
    const SIZE size = SmallestOuterSize();
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  FitToWorkArea();
}

// Asked once for each control, when AddControl records it; an override that answers differently
// later does not affect controls already made.
window_logic::Anchor WindowBase::AnchorOf(std::string_view) const { return {0, 0, 0, 0}; }

bool WindowBase::ShrinksItsControls() const { return false; }

SIZE WindowBase::DesignSize() const { return {scale_.X(client_width_), scale_.Y(client_height_)}; }

SIZE WindowBase::SmallestOuterSize() const {
  const SIZE outer = OuterSizeForClient(hwnd_, DesignSize(), GetMenu(hwnd_) != nullptr);
  const SIZE room = WorkAreaSize(hwnd_);
  return {window_logic::CappedExtent(outer.cx, room.cx), window_logic::CappedExtent(outer.cy, room.cy)};
}

// Swaps out the whole list, the controls' own sizes included, and puts the window's font first,
// where FontFor expects it. The old fonts are returned undeleted because controls may still be
// using them; on the first call there are none, so CreateTopLevel ignores the result.
std::vector<HFONT> WindowBase::ChooseFonts() {
  const UINT dpi = WindowDpi(hwnd_);
  std::vector<HFONT> before = std::exchange(fonts_, {CreateWindowFont(dpi)});
  scale_ = ScaleForFont(fonts_.front(), dpi);
  return before;
}

// A control with its own size gets a new font at each call, even if another has the same size. New
// fonts go to the end, so front() stays the window's font.
HFONT WindowBase::FontFor(const Placed& placed) {
  if (placed.font_pixels == 0) return fonts_.front();
  fonts_.push_back(CreateWindowFont(WindowDpi(hwnd_), scale_.Y(placed.font_pixels)));
  return fonts_.back();
}

HWND WindowBase::AddControl(const wchar_t* window_class, const std::string& text, DWORD style, std::string_view name,
                            const window_logic::Rect& place, int font_pixels) {
  HWND control = CreateWindowExW(0, window_class, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(name))),
                                 GetModuleHandleW(nullptr), nullptr);
  placed_.push_back({control, place, font_pixels, AnchorOf(name)});
  // The control was created without a size; its place comes from the record just added, so the
  // record has to come first.
  PlaceControl(control, ClientPlace(placed_.back()));
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(placed_.back())), FALSE);
  return control;
}

// Run once after each ChooseFonts: a repeated call would add another set of sized fonts to fonts_
// and keep the earlier set until the next change.
void WindowBase::Refont() {
  for (const Placed& placed : placed_) {
    SendMessageW(placed.control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(placed)), TRUE);
  }
}

window_logic::Rect WindowBase::ClientPlace(const Placed& placed) const {
  const window_logic::Rect design_place = scale_.Place(placed.place);
  if (!resizable_) return design_place;
  RECT client{};
  GetClientRect(hwnd_, &client);
  const SIZE design = DesignSize();
  const POINT offset = ClientScrollOffset(hwnd_);
  // Negative where the client is smaller than the design: 800 pixels for a design of 923 gives
  // -123. The scroll offset is subtracted last, so a control at 200 stands at 150 when scrolled by
  // 50.
  const int extra_width = int(client.right - design.cx), extra_height = int(client.bottom - design.cy);
  window_logic::Rect place =
      ShrinksItsControls() ? window_logic::StretchedOrShrunk(design_place, placed.anchor, extra_width, extra_height)
                           : window_logic::Stretched(design_place, placed.anchor, extra_width, extra_height);
  place.left -= offset.x;
  place.top -= offset.y;
  return place;
}

void WindowBase::PlaceControls() {
  for (const Placed& placed : placed_) PlaceControl(placed.control, ClientPlace(placed));
  if (resizable_) InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT WindowBase::HandleSizing(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETMINMAXINFO: {
      const SIZE smallest = SmallestOuterSize();
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      return 0;
    }
    case WM_SIZE: {
      // A minimised window has no useful client size, so the controls keep their places.
      if (wparam == SIZE_MINIMIZED) return 0;
      // Showing or hiding a bar changes the client and sends WM_SIZE again,
      // which places the controls for the final client.
      if (ShrinksItsControls()) {
        ShowScrollBar(hwnd_, SB_BOTH, FALSE);
      } else {
        UpdateClientScrollBars(hwnd_, DesignSize(), {LOWORD(lparam), HIWORD(lparam)});
      }
      PlaceControls();
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (ScrollClient(hwnd_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam))) PlaceControls();
      return 0;
    default: return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

LRESULT WindowBase::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DPICHANGED) {
    // The controls hold the fonts chosen before until Refont.
    const std::vector<HFONT> old_fonts = ChooseFonts();
    const auto* suggested = reinterpret_cast<const RECT*>(lparam);
    if (resizable_) {
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      // Only the position is taken from the suggestion; the size follows from the new font's
      // scale, which need not grow in proportion to the DPI.
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      SizeForClient(hwnd_, DesignSize(), GetMenu(hwnd_) != nullptr);
    }
    // Needed for a fixed window, whose WM_SIZE places nothing, and for a resizable one whose size
    // did not change.
    PlaceControls();
    Refont();
    for (HFONT font : old_fonts) DeleteObject(font);
    return 0;
  }
  // A scroll bar that is a control sends its handle in lparam; zero means the window's own bars.
  const bool window_scroll = (message == WM_HSCROLL || message == WM_VSCROLL) && lparam == 0;
  if (resizable_ && (message == WM_GETMINMAXINFO || message == WM_SIZE || window_scroll)) {
    return HandleSizing(message, wparam, lparam);
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    // Stored here because Handle may need hwnd_ before CreateWindowExW returns. Messages that come
    // before WM_NCCREATE find no object and take the default path below.
    self->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WindowBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

}  // namespace quarvel::win32
