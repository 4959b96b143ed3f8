// SPDX-License-Identifier: GPL-3.0-or-later
// IsDialogMessageW gives Tab and Escape; Enter is taken first so that it
// presses the focused button rather than a default one.
#include "message_loop.h"

#include <string>

namespace quarvel::win32 {
namespace {

bool IsPushButton(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  const auto style = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
  return std::wstring(name) == L"Button" && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON);
}

}  // namespace

bool HandleKeyboard(MSG& message, const std::vector<HWND>& windows) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsPushButton(focus) && IsWindowEnabled(focus)) {
      SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    }
  }
  for (HWND window : windows) {
    if (window == nullptr || !IsWindow(window)) continue;
    if ((message.hwnd == window || IsChild(window, message.hwnd)) && IsDialogMessageW(window, &message)) return true;
  }
  return false;
}

int RunMessageLoop(const std::vector<HWND>& windows) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleKeyboard(message, windows)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return int(message.wParam);
}

}  // namespace quarvel::win32
