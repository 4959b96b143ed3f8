// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for quarvel.exe's start: an empty Win32 window built the same
// way, shown, and left at once when QUARVEL_SMOKE_CHECK is set.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = instance;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"QuarvelEmptyWindow";
  RegisterClassExW(&window_class);
  HWND window = CreateWindowExW(0, window_class.lpszClassName, L"Empty", WS_OVERLAPPEDWINDOW, 180, 117, 659, 589,
                                nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show_command);
  UpdateWindow(window);
  if (GetEnvironmentVariableW(L"QUARVEL_SMOKE_CHECK", nullptr, 0) > 0) return IsWindowVisible(window) ? 0 : 1;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
