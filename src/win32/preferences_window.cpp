// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window's rows and the view operations its logic calls.
#include "preferences_window.h"

#include <iterator>

#include "app/settings_table.h"
#include "control_ids.h"
#include "convert/files/utf16.h"
#include "main_window.h"
#include "window_logic/mnemonics.h"
#include "window_logic/preferences_layout.h"

namespace quarvel::win32 {
namespace {

using namespace window_logic;

// "Exe files (*.exe)" becomes the dialog's "Exe files (*.exe)" NUL "*.exe"
// NUL NUL: the pattern is what the parentheses hold.
std::wstring DialogFilter(const std::string& design_filter) {
  const auto open = design_filter.rfind('(');
  const auto close = design_filter.rfind(')');
  const std::string pattern =
      open != std::string::npos && close > open ? design_filter.substr(open + 1, close - open - 1) : "*.*";
  std::wstring filter = Wide(design_filter);
  filter += L'\0';
  filter += Wide(pattern);
  filter += L'\0';
  return filter;
}

}  // namespace

PreferencesWindow::PreferencesWindow(MainWindow& main_window) : main_(main_window), logic_(main_window.Logic(), *this) {
  CreateTopLevel(L"QuarvelPreferencesWindow", kPreferencesTitle, kPreferencesLeft, kPreferencesTop,
                 kPreferencesClientWidth, kPreferencesClientHeight, nullptr, true);
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    const SettingRow& setting = kSettingRows[i];
    const PreferencesRowDesign& names = kPreferencesRows[i];
    const int top = kFirstRowTop + kRowPitch * int(i);
    // The label's key leads to the edit box after it; the Change buttons
    // share one caption.
    AddControl(L"STATIC", DesignCaption(CaptionWindow::Preferences, names.label, setting.label), SS_LEFT, names.label,
               {kRowLabelLeft, top + kRowLabelDrop, kRowLabelWidth, kRowLabelHeight});
    AddControl(L"EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, names.display,
               {kRowDisplayLeft, top, kRowDisplayWidth, kRowDisplayHeight});
    AddControl(L"BUTTON",
               DesignCaption(CaptionWindow::Preferences, names.button,
                             setting.filter == nullptr ? kSaveCaption : kChangeCaption),
               BS_PUSHBUTTON | WS_TABSTOP, names.button,
               {kRowButtonLeft, RowButton(i).top, kRowButtonWidth, RowButton(i).height});
  }
}

LRESULT PreferencesWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && lparam != 0) {
    for (const PreferencesRowDesign& row : kPreferencesRows) {
      if (LOWORD(wparam) == ControlId(row.button)) logic_.Click(row.button);
    }
    return 0;
  }
  // Escape reaches the window as IDCANCEL; it closes as the close box does.
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)) {
    if (logic_.CloseRequested()) Hide();
    return 0;
  }
  return WindowBase::Handle(message, wparam, lparam);
}

window_logic::Anchor PreferencesWindow::AnchorOf(std::string_view name) const { return PreferencesAnchor(name); }

void PreferencesWindow::SetCaption(std::string_view control, const std::string& caption) { SetText(control, caption); }

std::string PreferencesWindow::DisplayText(std::string_view control) const {
  HWND display = Control(control);
  std::wstring text(std::size_t(GetWindowTextLengthW(display)), L'\0');
  GetWindowTextW(display, text.data(), int(text.size() + 1));
  return Utf8FromUtf16(text);
}

void PreferencesWindow::SetDisplayText(std::string_view control, const std::string& text) {
  SetWindowTextW(Control(control), Wide(text).c_str());
}

// Windows keeps the design's filters and initial folders.
std::string PreferencesWindow::ChooseFile(const std::string& design_filter, const std::string& design_folder,
                                          const std::string&, const std::string& remembered) {
  return Utf8FromUtf16(
      main_.Dialogs().ChooseFile(Hwnd(), DialogFilter(design_filter), Wide(design_folder), Wide(remembered)));
}

}  // namespace quarvel::win32
