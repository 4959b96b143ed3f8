// SPDX-License-Identifier: GPL-3.0-or-later
// GetDpiForWindow and AdjustWindowRectExForDpi come with Windows 10; older
// systems (and a Wine without them) fall back to the screen's DPI.
#include "dpi_scale.h"

namespace quarvel::win32 {
namespace {

template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto kGetDpi = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (kGetDpi != nullptr && window != nullptr) {
    const UINT dpi = kGetDpi(window);
    if (dpi != 0) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? UINT(dpi) : 96;
}

void PlaceControl(HWND control, const window_logic::Rect& place, UINT dpi) {
  SetWindowPos(control, nullptr, Scaled(place.left, dpi), Scaled(place.top, dpi), Scaled(place.width, dpi),
               Scaled(place.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT CreateWindowFont(UINT dpi, int pixel_height) {
  const int height = pixel_height > 0 ? -Scaled(pixel_height, dpi) : -MulDiv(8, int(dpi), 72);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg 2");
}

SIZE OuterSizeForClient(HWND window, int client_width, int client_height, bool has_menu) {
  const UINT dpi = WindowDpi(window);
  RECT rect = {0, 0, Scaled(client_width, dpi), Scaled(client_height, dpi)};
  const auto style = DWORD(GetWindowLongPtrW(window, GWL_STYLE));
  const auto ex_style = DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE));
  using AdjustFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto kAdjust = User32Function<AdjustFunction>("AdjustWindowRectExForDpi");
  if (kAdjust != nullptr) {
    kAdjust(&rect, style, has_menu, ex_style, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, has_menu, ex_style);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void SizeForClient(HWND window, int client_width, int client_height, bool has_menu) {
  const SIZE size = OuterSizeForClient(window, client_width, client_height, has_menu);
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE WorkAreaSize(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info)) return {0, 0};
  return {info.rcWork.right - info.rcWork.left, info.rcWork.bottom - info.rcWork.top};
}

}  // namespace quarvel::win32
