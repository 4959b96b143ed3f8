// SPDX-License-Identifier: GPL-3.0-or-later
// A plain window of its own rather than a dialog template: the list is
// filled as the field changes, and a picked entry goes into the field.
#include "set_number_dialog.h"

#include <utility>

#include "convert/files/utf16.h"

namespace quarvel::win32 {
namespace {

constexpr wchar_t kClassName[] = L"QuarvelSetNumberDialog";
constexpr int kLabelId = 1003;

// The class starts with DefWindowProcW because messages arrive while CreateWindowExW is still
// running, before the window has its object pointer. The constructor puts Procedure in afterwards.
// The static makes the registration run once however many dialogs are built.
void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour given as a class brush must be its index plus one.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class) != 0;
  }();
  (void)registered;
}

// The string is sized without the terminator, but the count passed includes it: for "12" the
// length is 2 and the count 3, so the final null lands on the string's own terminator.
std::string TextOf(HWND control) {
  std::wstring text(std::size_t(GetWindowTextLengthW(control)), L'\0');
  GetWindowTextW(control, text.data(), int(text.size() + 1));
  return Utf8FromUtf16(text);
}

}  // namespace

// Sizes are written for 96 dpi and scaled by px: at 144 dpi a width of 400 becomes 600.
SetNumberDialog::SetNumberDialog(HWND owner, window_logic::SetQuestion question)
    : question_(std::move(question)), owner_(owner) {
  RegisterOnce();
  const UINT dpi = owner != nullptr ? GetDpiForWindow(owner) : 96;
  auto px = [dpi](int design) { return MulDiv(design, int(dpi), 96); };
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  // This is the wanted client area; the adjustment below grows it by the frame and caption.
  RECT outer{0, 0, px(400), px(250)};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
  // Stays zero without an owner, which puts the dialog 60 scaled pixels from the screen's corner.
  RECT owner_place{};
  if (owner != nullptr) GetWindowRect(owner, &owner_place);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  hwnd_ = CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClassName, Utf16FromUtf8(question_.title).c_str(),
                          style, owner_place.left + px(60), owner_place.top + px(60), width, height, owner, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  // The pointer must be stored before the procedure that reads it is installed.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  auto add = [&](const wchar_t* window_class, const std::string& text, DWORD control_style, int id, int left, int top,
                 int w, int h, DWORD ex_style = 0) {
    HWND control = CreateWindowExW(
        ex_style, window_class, Utf16FromUtf8(text).c_str(), WS_CHILD | WS_VISIBLE | control_style, px(left), px(top),
        px(w), px(h), hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  };
  add(L"STATIC", question_.prompt, 0, kLabelId, 12, 10, 376, 20);
  add(L"EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, kFieldId, 12, 32, 376, 24, WS_EX_CLIENTEDGE);
  add(L"LISTBOX", "", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, kListId, 12, 60, 376, 140,
      WS_EX_CLIENTEDGE);
  // IDOK and IDCANCEL are also the ids IsDialogMessageW sends for Enter and Escape, so keys and
  // buttons share one path in Handle.
  add(L"BUTTON", question_.ok, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, 212, 210, 84, 28);
  add(L"BUTTON", question_.cancel, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, 304, 210, 84, 28);
}

// The window goes first, as its controls use the font until they are destroyed.
SetNumberDialog::~SetNumberDialog() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  if (font_ != nullptr) DeleteObject(font_);
}

std::vector<std::string> SetNumberDialog::Offered() const {
  HWND list = GetDlgItem(hwnd_, kListId);
  std::vector<std::string> entries;
  const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring entry(std::size_t(SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0)), L'\0');
    SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(entry.data()));
    entries.push_back(Utf8FromUtf16(entry));
  }
  return entries;
}

std::string SetNumberDialog::Answer() const { return TextOf(Field()); }

// Runs a nested message loop until End sets done_. The window is only hidden afterwards, so the
// field can still be read for the result. End leaves done_ set, so one object serves one run.
std::optional<std::string> SetNumberDialog::RunModal() {
  if (owner_ != nullptr) EnableWindow(owner_, FALSE);
  ShowWindow(hwnd_, SW_SHOW);
  SetFocus(Field());
  MSG message;
  while (!done_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The program is ending: its loop must see the quit too.
      if (got == 0) PostQuitMessage(int(message.wParam));
      break;
    }
    if (IsDialogMessageW(hwnd_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (owner_ != nullptr) {
    // The owner is enabled before the dialog is hidden; otherwise Windows could find no enabled
    // owner to activate and bring another program forward.
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
  }
  ShowWindow(hwnd_, SW_HIDE);
  if (!accepted_) return std::nullopt;
  return Answer();
}

LRESULT CALLBACK SetNumberDialog::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* dialog = reinterpret_cast<SetNumberDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (dialog == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return dialog->Handle(message, wparam, lparam);
}

LRESULT SetNumberDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    // Not passed on, since DefWindowProcW would destroy the window while RunModal still needs it.
    End(false);
    return 0;
  }
  if (message == WM_COMMAND) {
    const int id = LOWORD(wparam), code = HIWORD(wparam);
    // Setting the field from the list also raises EN_CHANGE; taking_ keeps that from refilling the
    // list under the user's selection.
    if (id == kFieldId && code == EN_CHANGE && !taking_) Offer();
    // On a double click the row is copied to the field before End accepts it.
    if (id == kListId && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) TakeListed();
    if (id == kListId && code == LBN_DBLCLK) End(true);
    if (id == IDOK) End(true);
    if (id == IDCANCEL) End(false);
    return 0;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void SetNumberDialog::Offer() {
  HWND list = GetDlgItem(hwnd_, kListId);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // The list has no sort style, so entries keep the order complete gives them.
  for (const std::string& entry : question_.complete(Answer())) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16FromUtf8(entry).c_str()));
  }
}

void SetNumberDialog::TakeListed() {
  HWND list = GetDlgItem(hwnd_, kListId);
  const int row = int(SendMessageW(list, LB_GETCURSEL, 0, 0));
  // No row is selected, so the field keeps its text.
  if (row == LB_ERR) return;
  taking_ = true;
  SetWindowTextW(Field(), Utf16FromUtf8(Offered()[std::size_t(row)]).c_str());
  taking_ = false;
}

// Only sets flags; RunModal's loop sees them once the current message has been handled.
void SetNumberDialog::End(bool accepted) {
  accepted_ = accepted;
  done_ = true;
}

}  // namespace quarvel::win32
