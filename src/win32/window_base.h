// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level Win32 window built from design places, in the desktop's font
// at its DPI and scaled by that font; a resizable one follows its anchors.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "window_logic/design_scale.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"

namespace quarvel::win32 {

class WindowBase {
 public:
  WindowBase() = default;
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;
  virtual ~WindowBase();

  HWND Hwnd() const { return hwnd_; }
  // The control of that design name, or null.
  HWND Control(std::string_view name) const;
  // Sets the title (an empty name) or the text of the control of that name;
  // false when there is no such control.
  bool SetText(std::string_view control, const std::string& text);
  // Shows the window, or brings it to the front, inside the work area of
  // its screen.
  void ShowAndRaise();
  // Moves the window into the work area of the screen it is on (the nearest
  // one when it is on none), then shrinks it to that area where it is still
  // larger; its client scrolls then.
  void FitToWorkArea();

 protected:
  // Creates the hidden window: a title and a close box, its client area the
  // design's size, inside the work area. A fixed one has a single border; a
  // resizable one a sizing border and a maximise box, and it is never made
  // smaller than the design unless the screen is. A fixed one whose design
  // is larger than the work area is made resizable, so that it scrolls.
  void CreateTopLevel(const wchar_t* class_name, const std::string& title, int left, int top, int client_width,
                      int client_height, HMENU menu, bool resizable = false);
  // How the control of that name follows a resizable window.
  virtual window_logic::Anchor AnchorOf(std::string_view name) const;
  // True for a window whose controls scroll themselves: a client smaller
  // than the design shrinks them instead of showing the window's own bars.
  virtual bool ShrinksItsControls() const;
  // A child control at its design place; font_pixels other than 0 gives it a
  // font that many design pixels high instead of the window's.
  HWND AddControl(const wchar_t* window_class, const std::string& text, DWORD style, std::string_view name,
                  const window_logic::Rect& place, int font_pixels = 0);
  // The subclass's messages; those it does not handle go to DefWindowProcW.
  virtual LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  struct Placed;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // The desktop's font at the window's DPI, and the design's scale for it;
  // returns the fonts chosen before, for the caller to delete.
  std::vector<HFONT> ChooseFonts();
  // The window's font, or the control's own size of it.
  HFONT FontFor(const Placed& placed);
  // Every control in the fonts chosen last.
  void Refont();
  // Every control at its place for the client's size and scroll position.
  void PlaceControls();
  // Where a control stands in the client: its design place in the window's
  // scale, stretched and scrolled in a resizable window.
  window_logic::Rect ClientPlace(const Placed& placed) const;
  SIZE DesignSize() const;
  // The design's outer size, or the work area's where that is smaller.
  SIZE SmallestOuterSize() const;
  LRESULT HandleSizing(UINT message, WPARAM wparam, LPARAM lparam);

  struct Placed {
    HWND control;
    window_logic::Rect place;
    int font_pixels;
    window_logic::Anchor anchor;
  };
  HWND hwnd_ = nullptr;
  int client_width_ = 0, client_height_ = 0;
  bool resizable_ = false;
  std::vector<Placed> placed_;
  std::vector<HFONT> fonts_;
  window_logic::DesignScale scale_;
};

// The caption texts of the windows are UTF-8 everywhere else.
std::wstring Wide(const std::string& utf8);

}  // namespace quarvel::win32
