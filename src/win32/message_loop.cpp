// SPDX-License-Identifier: GPL-3.0-or-later
// IsDialogMessageW gives Tab and Escape; Enter is taken first so that it
// presses the focused button, or reaches the focused list, rather than a
// default button.
#include "message_loop.h"

#include <cwchar>
#include <string>

#include "control_ids.h"
#include "window_logic/main_layout.h"

namespace quarvel::win32 {
namespace {

std::wstring ClassOf(HWND control) {
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  return name;
}

bool IsPushButton(HWND control) {
  const auto style = GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK;
  return ClassOf(control) == L"Button" && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON);
}

}  // namespace

bool HandleKeyboard(MSG& message, const std::vector<HWND>& windows) {
  // The set command's Ctrl key, anywhere in the main window.
  static const HACCEL kAccelerators = [] {
    ACCEL set_by_number{FCONTROL | FVIRTKEY, WORD(window_logic::kSetByNumberKey),
                        WORD(ControlId(window_logic::kSetByNumberItem.name))};
    return CreateAcceleratorTableW(&set_by_number, 1);
  }();
  HWND main = windows.empty() ? nullptr : windows.front();
  if (main != nullptr && (message.hwnd == main || IsChild(main, message.hwnd)) &&
      TranslateAcceleratorW(main, kAccelerators, &message)) {
    return true;
  }
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsPushButton(focus) && IsWindowEnabled(focus)) {
      SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    }
    // The dialog manager would take Enter for a default button: a list box
    // gets it, and tells its window, which opens or selects the focused row.
    if (focus != nullptr && _wcsicmp(ClassOf(focus).c_str(), L"ListBox") == 0) return false;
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
