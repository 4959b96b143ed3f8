// SPDX-License-Identifier: GPL-3.0-or-later
// GetDpiForWindow, SystemParametersInfoForDpi and AdjustWindowRectExForDpi
// come with Windows 10; older systems (and a Wine without them) fall back
// to the screen's DPI.
#include "dpi_scale.h"

#include <string>

namespace quarvel::win32 {
namespace {

// Turns a window's DPI into fonts, design scales and outer window sizes, all in pixels. WindowDpi
// supplies the value that CreateWindowFont and ScaleForFont take, and the scale has to be measured
// with the same font the controls will use. Newer user32 functions are looked up by name at run
// time, since linking to them would keep the program from starting where they are missing. Each
// pointer is looked up once and kept in a static.
template <typename Function>
Function User32Function(const char* name) {
  // Null when this system's user32 lacks the function, so callers test the pointer before using
  // it.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? UINT(dpi) : UINT(window_logic::kDesignDpi);
}

// The font of message boxes, which is the one the desktop shows dialogs in.
LOGFONTW MessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  using ForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto kForDpi = User32Function<ForDpiFunction>("SystemParametersInfoForDpi");
  if (kForDpi != nullptr && kForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    return metrics.lfMessageFont;
  }
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    LOGFONTW font = metrics.lfMessageFont;
    // These metrics are for the screen's DPI, so the height is rescaled: -12 at 96 DPI becomes -18
    // at 144.
    font.lfHeight = MulDiv(font.lfHeight, int(dpi), int(ScreenDpi()));
    return font;
  }
  LOGFONTW font{};
  // Eight points at 72 to the inch: 11 pixels at 96 DPI. The minus sign asks for character height
  // rather than cell height.
  font.lfHeight = -MulDiv(8, int(dpi), 72);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(font.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
  return font;
}

}  // namespace

UINT WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto kGetDpi = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (kGetDpi != nullptr && window != nullptr) {
    const UINT dpi = kGetDpi(window);
    // Zero means the handle was not valid; the screen's DPI is used then, as for a null window.
    if (dpi != 0) return dpi;
  }
  return ScreenDpi();
}

// The caller owns the font and frees it with DeleteObject once no control uses it. A pixel_height
// of zero or less keeps the message font's own height.
HFONT CreateWindowFont(UINT dpi, int pixel_height) {
  LOGFONTW font = MessageFont(dpi);
  if (pixel_height > 0) {
    font.lfHeight = -pixel_height;
    // Zero lets Windows choose the width that suits the new height.
    font.lfWidth = 0;
  }
  return CreateFontIndirectW(&font);
}

window_logic::DesignScale ScaleForFont(HFONT font, UINT dpi) {
  const std::string letters = window_logic::kAverageLetters;
  // Widens byte by byte, which is right only while the letters are plain ASCII.
  const std::wstring wide(letters.begin(), letters.end());
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  SIZE extent{};
  TEXTMETRICW metrics{};
  const bool measured =
      GetTextExtentPoint32W(screen, wide.c_str(), int(wide.size()), &extent) && GetTextMetricsW(screen, &metrics);
  // The old font goes back before the DC is released, so that the caller's font is not left
  // selected and can be deleted.
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  // Unmeasured, the design keeps its own size at this DPI.
  if (!measured) return window_logic::DesignScale({0, 0}, int(dpi));
  return window_logic::DesignScale({window_logic::AverageLetterWidth(extent.cx), metrics.tmHeight}, int(dpi));
}

void PlaceControl(HWND control, const window_logic::Rect& place) {
  // SWP_NOZORDER makes the null second argument ignored, so the control keeps its place in the tab
  // order.
  SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE OuterSizeForClient(HWND window, SIZE client, bool has_menu) {
  RECT rect = {0, 0, client.cx, client.cy};
  const auto style = DWORD(GetWindowLongPtrW(window, GWL_STYLE));
  const auto ex_style = DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE));
  using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto kAdjust = User32Function<AdjustFunction>("AdjustWindowRectExForDpi");
  if (kAdjust != nullptr) {
    kAdjust(&rect, style, has_menu, ex_style, WindowDpi(window));
  } else {
    AdjustWindowRectEx(&rect, style, has_menu, ex_style);
  }
  // The frame grows outwards from the client's corner at 0,0, so left and top turn negative: a
  // client 300 wide with 8-pixel borders spans -8 to 308, which is 316.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void SizeForClient(HWND window, SIZE client, bool has_menu) {
  const SIZE size = OuterSizeForClient(window, client, has_menu);
  // SWP_NOMOVE makes the 0, 0 position ignored; only the size changes.
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE WorkAreaSize(HWND window) {
  const window_logic::Rect work = WorkArea(window);
  return {work.width, work.height};
}

window_logic::Rect WorkArea(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return {0, 0, 0, 0};
  // Edges become a size. On a second monitor left may be 1920 and right 3840, giving a width of
  // 1920; a failed query above gives an empty rectangle.
  return {info.rcWork.left, info.rcWork.top, info.rcWork.right - info.rcWork.left,
          info.rcWork.bottom - info.rcWork.top};
}

}  // namespace quarvel::win32
