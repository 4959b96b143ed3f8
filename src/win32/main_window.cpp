// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, its message handling and the view operations
// the window's logic calls.
#include "main_window.h"

#include <commctrl.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "control_ids.h"
#include "convert/files/errors.h"
#include "convert/files/utf16.h"
#include "window_logic/folder_source.h"
#include "dpi_scale.h"
#include "help_window.h"
#include "info_windows.h"
#include "preferences_window.h"
#include "window_logic/file_mask.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"
#include "window_logic/mnemonics.h"

namespace quarvel::win32 {
namespace {

using namespace window_logic;

constexpr const wchar_t* kClassName = L"QuarvelMainWindow";
// Each radio button, and every control that follows a pair of them, starts a
// group of its own, so that the arrow keys move within one pair.
constexpr DWORD kGroupStart = WS_GROUP | WS_TABSTOP;

// Turns a place given relative to a group box into client pixels, because the controls are
// children of the window and not of the box. With a box at 10, 20, a place at 8, 16 becomes 18,
// 36; width and height stay as they are.
Rect Inside(int box_left, int box_top, const Rect& place) {
  return {box_left + place.left, box_top + place.top, place.width, place.height};
}

// The menu's popups by design name, at their place on the bar (after the
// separator item).
struct PopupPlace {
  const char* name;
  UINT position;
};
// The positions count from zero and must follow the order in which BuildMenu appends to the bar:
// the separator is 0, the language popup 1 and the information popup 2. SetCaption reaches the
// popups by these numbers, so another item put before them shifts both.
constexpr PopupPlace kPopups[] = {{kLanguageMenu.name, 1}, {kInfoMenu.name, 2}};

}  // namespace

// The order matters. The menu exists before the window that takes it, and the controls exist
// before logic_.Start, since the logic reads and sets them through this object's view methods. The
// state, shell and dialogs are handed over by reference and must outlive the window.
MainWindow::MainWindow(AppState& state, ShellOpener& shell, UserDialogs& dialogs)
    : shell_(shell), dialogs_(dialogs), logic_(state, *this) {
  menu_ = BuildMenu();
  CreateTopLevel(kClassName, kMainTitle, kMainLeft, kMainTop, kMainClientWidth, kMainClientHeight + kStatusLineHeight,
                 menu_, true);
  BuildControls();
  // A file dropped on the window is selected as a given one is.
  DragAcceptFiles(Hwnd(), TRUE);
  // The first start-up sequence runs before the window shows, all but the
  // parts list, which main reads once it does.
  logic_.Start(IndexLoad::Pending);
  // Listed once: in the folder the last run left, else the current one.
  if (browser_.Folder().empty()) logic_.RunGuarded([this] { browser_.Start("."); });
}

// Called after construction, because the other windows are made later and the preferences window
// needs this one first. The caller keeps owning them. A null help or about window leaves its menu
// item without effect, as OnCommand tests both pointers.
void MainWindow::AttachWindows(PreferencesWindow* preferences, HelpWindow* help, InfoWindow* about) {
  logic_.AttachPreferences(preferences != nullptr ? &preferences->Logic() : nullptr);
  logic_.AttachInfoWindows(help, about);
  help_window_ = help;
  about_window_ = about;
}

// The items get their ids from ControlId, the same function OnCommand, Checked and SetCaption use
// to find them again. English starts with the check mark. The popups belong to the bar once
// appended, and Windows destroys the bar with the window it is attached to.
HMENU MainWindow::BuildMenu() {
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_SEPARATOR, 0, nullptr);
  HMENU language = CreatePopupMenu();
  AppendMenuW(language, MF_STRING | MF_CHECKED, ControlId(kEnglishItem.name), Wide(kEnglishItem.caption).c_str());
  AppendMenuW(language, MF_STRING, ControlId(kItalianItem.name), Wide(kItalianItem.caption).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(language),
              Wide(DesignCaption(CaptionWindow::Main, kLanguageMenu.name, kLanguageMenu.caption)).c_str());
  HMENU info = CreatePopupMenu();
  AppendMenuW(info, MF_STRING, ControlId(kHelpItem.name), Wide(kHelpItem.caption).c_str());
  AppendMenuW(info, MF_STRING, ControlId(kAboutItem.name), Wide(kAboutItem.caption).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(info),
              Wide(DesignCaption(CaptionWindow::Main, kInfoMenu.name, kInfoMenu.caption)).c_str());
  return bar;
}

// In the design's order, which the Tab key follows.
void MainWindow::BuildControls() {
  // For a drop-down combo box the height includes the opened list, so 200 is not the height of the
  // closed box.
  AddControl(L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | kGroupStart, kDriveSelectorName,
             {kDriveSelector.left, kDriveSelector.top, kDriveSelector.width, 200});
  // LBS_NOTIFY brings the selection and double-click codes to OnCommand; LBS_WANTKEYBOARDINPUT
  // brings each key to Handle as WM_VKEYTOITEM first. There is no LBS_SORT, so rows stay in the
  // order they are added and a row number means the same to the list and to browser_.
  AddControl(L"LISTBOX", "",
             LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT | WS_VSCROLL | WS_BORDER | kGroupStart,
             kFolderListName, kFolderList);
  AddControl(L"LISTBOX", "",
             LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_WANTKEYBOARDINPUT | WS_VSCROLL | WS_BORDER | kGroupStart,
             kFileListName, kFileList);

  // The axes are walked once for each kind of control, not once for all of them, because creation
  // order is Tab order: the radio pairs of all axes come before the first scroll bar.
  for (const AxisDesign& axis : kAxes) {
    AddControl(L"BUTTON", "", BS_GROUPBOX, axis.box, {kAxisBoxLeft, axis.box_top, kAxisBoxWidth, kAxisBoxHeight});
  }
  for (const AxisDesign& axis : kAxes) {
    AddControl(L"BUTTON", axis.increment_caption, BS_AUTORADIOBUTTON | kGroupStart, axis.increment,
               Inside(kAxisBoxLeft, axis.box_top, kIncrementButton));
    AddControl(L"BUTTON", axis.random_caption, BS_AUTORADIOBUTTON, axis.random,
               Inside(kAxisBoxLeft, axis.box_top, kRandomButton));
  }
  for (const AxisDesign& axis : kAxes) {
    HWND bar = AddControl(L"SCROLLBAR", "", SBS_HORZ | kGroupStart, axis.step,
                          {kStepLeft, axis.step_top, kStepWidth, kStepHeight});
    // Only the range is set. With no page size the thumb can reach kStepMaximum itself; a page
    // size would lower the highest reachable position.
    SCROLLINFO info{sizeof(info), SIF_RANGE, 0, kStepMaximum, 0, 0, 0};
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
  }
  for (const AxisDesign& axis : kAxes) {
    AddControl(L"EDIT", "", ES_LEFT | WS_BORDER | WS_DISABLED, axis.step_display,
               {kStepDisplayLeft, axis.step_display_top, kStepDisplayWidth, kDisplayHeight});
  }

  for (const OptionGroupDesign& group : kOptionGroups) {
    AddControl(L"BUTTON", "", BS_GROUPBOX, group.box, {kOptionBoxLeft, group.top, kOptionBoxWidth, kOptionBoxHeight});
  }
  // The label belongs in the last group of the table, so the favourites group has to stay the last
  // entry of kOptionGroups.
  const OptionGroupDesign& favorites = std::end(kOptionGroups)[-1];
  AddControl(L"STATIC", kFavoritesLabelCaption, SS_LEFT, kFavoritesLabel,
             Inside(kOptionBoxLeft, favorites.top, kFavoritesLabelPlace));
  for (const OptionGroupDesign& group : kOptionGroups) {
    AddControl(L"BUTTON", group.first.caption, BS_AUTORADIOBUTTON | kGroupStart, group.first.name,
               Inside(kOptionBoxLeft, group.top, group.first.place));
    AddControl(L"BUTTON", group.second.caption, BS_AUTORADIOBUTTON, group.second.name,
               Inside(kOptionBoxLeft, group.top, group.second.place));
  }

  // The group start here also ends the group of the last radio pair, so the arrow keys do not run
  // on from that pair into the check box.
  AddControl(L"BUTTON", kPlaceExtrasCaption, BS_AUTOCHECKBOX | kGroupStart, kPlaceExtras, kPlaceExtrasPlace);
  AddControl(L"STATIC", kSelectedLabelCaption, SS_LEFT | WS_GROUP, kSelectedLabel, kSelectedLabelPlace);
  AddControl(L"EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_DISABLED, kSelectedDisplay, kSelectedDisplayPlace);
  for (const SeparatorDesign& separator : kSeparators) {
    AddControl(L"STATIC", std::string(kSeparatorLength, '_'), SS_LEFT | SS_NOPREFIX, separator.name,
               {kSeparatorLeft, separator.top, kSeparatorWidth, kSeparatorHeight}, 8);
  }
  AddControl(L"BUTTON", DesignCaption(CaptionWindow::Main, kTrayCheckBox, kTrayCheckBoxCaption),
             BS_AUTOCHECKBOX | kGroupStart, kTrayCheckBox, kTrayCheckBoxPlace);
  for (const ButtonDesign& button : kButtons) {
    HWND control =
        AddControl(L"BUTTON", DesignCaption(CaptionWindow::Main, button.name, button.caption),
                   BS_PUSHBUTTON | kGroupStart, button.name, {button.left, button.top, kButtonWidth, kButtonHeight});
    EnableWindow(control, button.enabled);
  }

  AddControl(L"STATIC", "", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, kStatusLine, kStatusLinePlace);
  // An owner-drawn label has no content of its own: Windows sends WM_DRAWITEM whenever it needs
  // painting, and Handle passes that to DrawPreview.
  AddControl(L"STATIC", "", SS_OWNERDRAW, kPreviewName, kPreviewPlace);

  FillDrives();
}

// Windows returns the drive roots one after another, each ended by a zero and the list by one
// more. For "C:\" the step is three characters plus the zero, so four. Even 26 letters take only
// 105 characters. On failure the length is 0 and the selector stays empty.
void MainWindow::FillDrives() {
  HWND drives = Control(kDriveSelectorName);
  wchar_t names[512] = {};
  const DWORD length = GetLogicalDriveStringsW(std::size(names) - 1, names);
  for (const wchar_t* drive = names; length > 0 && *drive != L'\0'; drive += wcslen(drive) + 1) {
    SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(drive));
  }
}

// A drive that is not ready (an empty card reader or DVD drive) is reported
// by the volume query at once; critical-error boxes are off for the process.
void MainWindow::OnDriveChosen() {
  HWND drives = Control(kDriveSelectorName);
  // The drive is read from the list by its index. CB_ERR means that nothing is selected, and then
  // there is nothing to do.
  const auto index = SendMessageW(drives, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  std::wstring drive(std::size_t(SendMessageW(drives, CB_GETLBTEXTLEN, index, 0)), L'\0');
  SendMessageW(drives, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(drive.data()));
  const std::string shown = folder_source_->DriveOf(browser_.Folder());
  // The volume is queried only for a drive other than the one shown, so choosing the current drive
  // again goes straight to the browser.
  if (Utf8FromUtf16(drive) != shown &&
      !GetVolumeInformationW(drive.c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
    // Taken before ShowDrive, whose own system calls could replace the last error. The selector
    // goes back to the drive still listed before the error is raised.
    const DWORD code = GetLastError();
    ShowDrive(shown);
    // Thrown inside RunGuarded so that a failed drive takes the same path as an error raised while
    // the browser lists a folder.
    logic_.RunGuarded([&] { throw InOutError(int(code), Utf8FromUtf16(drive)); });
    return;
  }
  logic_.RunGuarded([&] { browser_.ChooseDrive(Utf8FromUtf16(drive)); });
}

// A click opens the folder; a move of the arrow keys only selects it.
void MainWindow::OnFolderListEvent(HWND list, int code) {
  // A key press and the selection change it causes are handled within one message, so both see the
  // same message time. The pending mark is needed as well, because a click could carry an equal
  // time. It is cleared on every event, so one key excuses one change at most.
  const bool by_key = code == LBN_SELCHANGE && folder_key_time_ == GetMessageTime() && folder_key_pending_;
  folder_key_pending_ = false;
  if (by_key) return;
  const int row = int(SendMessageW(list, LB_GETCURSEL, 0, 0));
  const auto now = std::int64_t(GetTickCount64());
  logic_.RunGuarded([&] {
    if (code == LBN_SELCHANGE) {
      browser_.ClickFolder(row, now);
    } else {
      // Reached by a double click and by Enter, which Handle passes on as LBN_DBLCLK. The browser
      // gets the tick count and the system's double-click time along with the row, while a single
      // click brings only the tick count.
      browser_.ActivateFolder(row, now, int(GetDoubleClickTime()));
    }
  });
}

// Selects the drive, adding it first when the list lacks it, as with a network root that has no
// letter. Selecting by message sends no CBN_SELCHANGE, so this does not lead back into
// OnDriveChosen.
void MainWindow::ShowDrive(const std::string& drive) {
  HWND drives = Control(kDriveSelectorName);
  const std::wstring wide = Utf16FromUtf8(drive);
  auto index = SendMessageW(drives, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(wide.c_str()));
  if (index == CB_ERR) index = SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  SendMessageW(drives, CB_SETCURSEL, WPARAM(index), 0);
}

// Replaces all rows with drawing switched off, so that the list does not flicker, and repaints
// once at the end. Depth shows as two spaces a level: a folder at depth 3 gets six. Setting the
// selection by message sends no notification, so the browser is not called back.
void MainWindow::ShowFolderRows(const std::vector<window_logic::FolderRow>& rows, int current_row) {
  HWND list = Control(kFolderListName);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const window_logic::FolderRow& row : rows) {
    const std::wstring text = std::wstring(std::size_t(row.depth) * 2, L' ') + Utf16FromUtf8(row.name);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendMessageW(list, LB_SETCURSEL, WPARAM(current_row), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// Emptying the list also drops its selection, and none is set here; SelectFileRow does that.
void MainWindow::ShowFileRows(const std::vector<std::string>& names) {
  HWND list = Control(kFileListName);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& name : names) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16FromUtf8(name).c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void MainWindow::SelectFileRow(int row) { SendMessageW(Control(kFileListName), LB_SETCURSEL, WPARAM(row), 0); }

std::wstring MainWindow::Folder() const { return Utf16FromUtf8(browser_.Folder()); }

// Window messages become calls to the logic, the browser or the drawing code. What is not handled
// here goes to WindowBase, including some cases of messages that are listed.
LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)); return 0;
    case WM_HSCROLL:
      // The window's own bar scrolls the client; a control's sets a step.
      if (lparam == 0) return WindowBase::Handle(message, wparam, lparam);
      OnScroll(reinterpret_cast<HWND>(lparam), LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_VKEYTOITEM: {
      // Enter opens the folder or selects the file of the focused row.
      const auto list = reinterpret_cast<HWND>(lparam);
      if (LOWORD(wparam) == VK_RETURN) {
        if (list == Control(kFolderListName)) OnFolderListEvent(list, LBN_DBLCLK);
        if (list == Control(kFileListName)) logic_.OnFileActivated();
        // For this message -2 tells the list box that the key has been dealt with, so it does
        // nothing more with it.
        return -2;
      }
      if (list == Control(kFolderListName)) {
        // Leaves the mark that OnFolderListEvent uses to tell an arrow key's selection change from
        // a click. It is set for every key in the folder list but Enter, which has returned above.
        folder_key_pending_ = true;
        folder_key_time_ = GetMessageTime();
      }
      return -1;  // the list box moves as usual
    }
    case WM_DROPFILES: {
      const auto drop = reinterpret_cast<HDROP>(wparam);
      // The index 0xFFFFFFFF asks for the number of dropped files instead of a name.
      std::vector<std::string> paths(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0));
      for (UINT i = 0; i < paths.size(); ++i) {
        // The first call gives the length without the closing zero. The second is told one more,
        // since it writes that zero too, into the place a string keeps for its own.
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        DragQueryFileW(drop, i, path.data(), UINT(path.size() + 1));
        paths[i] = Utf8FromUtf16(path);
      }
      if (const std::string path = DroppedFile(paths); !path.empty()) logic_.SelectGivenFile(path);
      // Frees the memory Windows set aside for the drop, so it has to run even when no path was
      // chosen.
      DragFinish(drop);
      return 0;
    }
    case WM_CLOSE:
      // Closing the main window ends the program at once; the other windows
      // go with it without running their close handlers.
      logic_.OnClosing();
      DestroyWindow(Hwnd());
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlID != UINT(ControlId(kPreviewName))) return WindowBase::Handle(message, wparam, lparam);
      DrawPreview(*item);
      return TRUE;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SETCURSOR:
      // While busy_ is set, TRUE keeps the default handling from putting the usual cursor back at
      // each mouse move.
      if (!busy_) return WindowBase::Handle(message, wparam, lparam);
      ShowBusyCursor();
      return TRUE;
    default: return WindowBase::Handle(message, wparam, lparam);
  }
}

// A menu choice arrives without a control handle, which is what separates it from a control's
// notification. Ids are compared with ControlId of the design names, and the notification code is
// checked too, as controls send other codes under the same id.
void MainWindow::OnCommand(int id, int code, HWND control) {
  if (control == nullptr) {  // a menu item
    if (id == ControlId(kEnglishItem.name)) logic_.ChooseLanguage(Language::English);
    if (id == ControlId(kItalianItem.name)) logic_.ChooseLanguage(Language::Italian);
    if (id == ControlId(kHelpItem.name) && help_window_ != nullptr) help_window_->ShowAndRaise();
    if (id == ControlId(kAboutItem.name) && about_window_ != nullptr) about_window_->ShowAndRaise();
    return;
  }
  if (id == ControlId(kDriveSelectorName) && code == CBN_SELCHANGE) {
    OnDriveChosen();
  } else if (id == ControlId(kFolderListName) && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
    OnFolderListEvent(control, code);
  } else if (id == ControlId(kFileListName) && code == LBN_SELCHANGE) {
    browser_.SelectFileRow(int(SendMessageW(control, LB_GETCURSEL, 0, 0)));
  } else if (id == ControlId(kFileListName) && code == LBN_DBLCLK) {
    logic_.OnFileActivated();
  } else if (code == BN_CLICKED && (id == ControlId(kFavoritesYes) || id == ControlId(kFavoritesNo))) {
    // The warning comes when "Yes" becomes selected, not on a second click.
    const bool yes = Checked(kFavoritesYes);
    if (yes && !favorites_yes_) {
      // Set before the call, so that a further click on "Yes" handled while the logic is still at
      // work does not count as a new selection.
      favorites_yes_ = true;
      logic_.OnFavoritesYesSelected();
    }
    favorites_yes_ = yes;
  } else if (code == BN_CLICKED) {
    // Only push buttons are in this table; a click on another radio button or check box changes
    // its own mark and starts nothing here.
    for (const ButtonDesign& button : kButtons) {
      if (id == ControlId(button.name)) logic_.Click(button.name);
    }
  }
}

// Works out the new position from the bar's current one, because Windows does not move a scroll
// bar control by itself. Dragging reports each thumb position, so the step follows during the
// drag. Other requests, such as the end of scrolling, change nothing.
void MainWindow::OnScroll(HWND bar, int request, int thumb) {
  int position = GetScrollPos(bar, SB_CTL);
  switch (request) {
    case SB_LINELEFT: position -= kStepLine; break;
    case SB_LINERIGHT: position += kStepLine; break;
    case SB_PAGELEFT: position -= kStepPage; break;
    case SB_PAGERIGHT: position += kStepPage; break;
    case SB_LEFT: position = 0; break;
    case SB_RIGHT: position = kStepMaximum; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = thumb; break;
    default: return;
  }
  // A line or page move may overshoot: from position 0 a move to the left gives a negative number,
  // which becomes 0 again.
  position = std::clamp(position, 0, kStepMaximum);
  for (const AxisDesign& axis : kAxes) {
    if (Control(axis.step) == bar) SetScrollPosition(axis.step, position);
  }
}

void MainWindow::SetEnabled(std::string_view control, bool enabled) { EnableWindow(Control(control), enabled); }

// Names that have a control are asked as buttons; the rest are looked up by id in the menu, where
// the language items keep their check marks.
bool MainWindow::Checked(std::string_view control) const {
  const int id = ControlId(control);
  if (HWND button = Control(control)) return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return (GetMenuState(menu_, UINT(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void MainWindow::SetChecked(std::string_view control, bool checked) {
  if (HWND button = Control(control)) {
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    const std::string_view partner = RadioPartner(control);
    // Windows clears the other button of a pair on a user's click, not on BM_SETCHECK, so the
    // partner is cleared by hand. Unchecking a button leaves its partner alone.
    if (checked && !partner.empty()) SendMessageW(Control(partner), BM_SETCHECK, BST_UNCHECKED, 0);
    // Keeps the remembered state in step with changes made by the program, which send no click.
    // Otherwise a later click on a "Yes" already selected would bring the warning.
    if (control == kFavoritesYes || control == kFavoritesNo) favorites_yes_ = Checked(kFavoritesYes);
    return;
  }
  CheckMenuItem(menu_, UINT(ControlId(control)), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

int MainWindow::ScrollPosition(std::string_view control) const { return GetScrollPos(Control(control), SB_CTL); }

// The step display follows, as it does for the user's moves.
void MainWindow::SetScrollPosition(std::string_view control, int position) {
  SetScrollPos(Control(control), SB_CTL, position, TRUE);
  logic_.OnStepChanged(control);
}

void MainWindow::SetCaption(std::string_view control, const std::string& caption) {
  // SetText answers whether it dealt with the name; only when it did not is the name looked for in
  // the menu.
  if (SetText(control, caption)) return;
  const std::wstring text = Wide(caption);
  for (const PopupPlace& popup : kPopups) {
    if (control == popup.name) {
      // A popup on the bar is reached by position, not by command id. The call replaces the item,
      // so the handle of its submenu is given again along with the new text.
      ModifyMenuW(menu_, popup.position, MF_BYPOSITION | MF_POPUP,
                  reinterpret_cast<UINT_PTR>(GetSubMenu(menu_, int(popup.position))), text.c_str());
      // Windows does not redraw the bar by itself after a change to it.
      DrawMenuBar(Hwnd());
      return;
    }
  }
  MENUITEMINFOW item{};
  item.cbSize = sizeof(item);
  // Only the text is marked as given, so the item keeps its id and its check mark.
  item.fMask = MIIM_STRING;
  item.dwTypeData = const_cast<wchar_t*>(text.c_str());
  SetMenuItemInfoW(menu_, UINT(ControlId(control)), FALSE, &item);
}

void MainWindow::FocusControl(std::string_view control) { SetFocus(Control(control)); }

void MainWindow::SetDisplayText(std::string_view control, const std::string& text) {
  const HWND display = Control(control);
  const std::wstring wide = Wide(text);
  SetWindowTextW(display, wide.c_str());
  // A long path shows its end, the file's name.
  SendMessageW(display, EM_SETSEL, wide.size(), LPARAM(wide.size()));
  SendMessageW(display, EM_SCROLLCARET, 0, 0);
}

void MainWindow::SetFileMask(const std::string& mask) { browser_.SetMask(mask); }

std::string MainWindow::SelectedFilePath() const { return browser_.SelectedPath(); }

std::string MainWindow::CurrentFolder() const { return browser_.Folder(); }

void MainWindow::ShowFolder(const std::string& folder) { browser_.ShowFolder(folder); }

window_logic::Anchor MainWindow::AnchorOf(std::string_view name) const { return MainAnchor(name); }

// A window remembered as maximised opens so only when an ordinary start was asked for; a shortcut
// that asks for a minimised window still gets one.
int MainWindow::ShowCommand(int asked) const {
  const bool plain = asked == SW_SHOWNORMAL || asked == SW_SHOWDEFAULT || asked == SW_SHOW;
  return restored_maximized_ && plain ? SW_SHOWMAXIMIZED : asked;
}

// "LEFT TOP RIGHT BOTTOM" of the window's normal place, and " maximized"
// when it is maximised.
std::string MainWindow::WindowPlacement() const {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(Hwnd(), &placement)) return {};
  const RECT& r = placement.rcNormalPosition;
  // A window not shown yet does not count as zoomed, so until then the remembered flag answers.
  // Without it, a placement saved before the first showing would lose " maximized".
  const bool maximized = IsWindowVisible(Hwnd()) ? IsZoomed(Hwnd()) != FALSE : restored_maximized_;
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom) + (maximized ? " maximized" : "");
}

// A place on no screen (a monitor unplugged since) is ignored; the window
// never becomes smaller than its design or its screen allows.
void MainWindow::RestoreWindowPlacement(const std::string& placement) {
  // Reads what WindowPlacement writes. In "10 20 810 620 maximized" the four numbers end after 13
  // characters, and the rest must be exactly " maximized" or nothing. %n stores that count but is
  // not included in the result, hence the comparison with 4. Text of any other form changes
  // nothing.
  RECT r{};
  int consumed = 0;
  if (std::sscanf(placement.c_str(), "%ld %ld %ld %ld%n", &r.left, &r.top, &r.right, &r.bottom, &consumed) != 4) return;
  const std::string rest = placement.substr(std::size_t(consumed));
  if (!rest.empty() && rest != " maximized") return;
  if (r.right <= r.left || r.bottom <= r.top || MonitorFromRect(&r, MONITOR_DEFAULTTONULL) == nullptr) return;
  WINDOWPLACEMENT normal{};
  normal.length = sizeof(normal);
  // Filled from the window first, so that the fields not set below keep their present values.
  GetWindowPlacement(Hwnd(), &normal);
  normal.rcNormalPosition = r;
  // A hidden window stays hidden here: the first showing is left to main, which asks ShowCommand
  // whether to maximise.
  normal.showCmd = IsWindowVisible(Hwnd()) ? SW_SHOWNORMAL : SW_HIDE;
  SetWindowPlacement(Hwnd(), &normal);
  restored_maximized_ = !rest.empty();
  // A place remembered at a smaller scale may no longer fit.
  FitToWorkArea();
}

void MainWindow::RefreshFileList() { browser_.Refresh(); }

void MainWindow::SetStatusText(const std::string& text) { SetWindowTextW(Control(kStatusLine), Wide(text).c_str()); }

// Rows padded to four bytes, as a device-independent bitmap keeps them.
void MainWindow::ShowPicture(const Picture& picture) {
  preview_width_ = picture.rgb.empty() ? 0 : picture.width;
  preview_height_ = picture.rgb.empty() ? 0 : picture.height;
  // Rounds up to a multiple of four: a width of 5 needs 15 bytes and gets 16, while a width of 4
  // needs 12 and keeps them. The buffer starts as zeros, so the padding is already filled.
  const std::size_t stride = (std::size_t(preview_width_) * 3 + 3) / 4 * 4;
  preview_bgr_.assign(stride * std::size_t(preview_height_), 0);
  for (int y = 0; y < preview_height_; ++y) {
    for (int x = 0; x < preview_width_; ++x) {
      const std::uint8_t* in = &picture.rgb[(std::size_t(y) * std::size_t(preview_width_) + std::size_t(x)) * 3];
      std::uint8_t* out = &preview_bgr_[std::size_t(y) * stride + std::size_t(x) * 3];
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
  }
  InvalidateRect(Control(kPreviewName), nullptr, TRUE);
}

// Scaled to fit the panel, centred, over the window's own background.
void MainWindow::DrawPreview(const DRAWITEMSTRUCT& item) const {
  const RECT& r = item.rcItem;
  // The whole panel is filled first, which removes the previous picture and colours the margins
  // beside a narrower one.
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (preview_bgr_.empty() || width <= 0 || height <= 0) return;
  // The smaller ratio makes both sides fit. A picture of 200 by 100 in a panel of 100 by 100 has
  // ratios 0.5 and 1, so it is drawn 100 by 50, starting 25 pixels down. A small picture is
  // enlarged in the same way.
  const double scale = std::min(double(width) / preview_width_, double(height) / preview_height_);
  const int w = int(preview_width_ * scale), h = int(preview_height_ * scale);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = preview_width_;
  info.bmiHeader.biHeight = -preview_height_;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(item.hDC, HALFTONE);
  StretchDIBits(item.hDC, r.left + (width - w) / 2, r.top + (height - h) / 2, w, h, 0, 0, preview_width_,
                preview_height_, preview_bgr_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

bool MainWindow::SelectListedFile(const std::string& name) { return browser_.SelectFile(name); }

ShellResult MainWindow::OpenWithShell(const std::string& target) { return shell_.Open(target); }

ShellResult MainWindow::StartProgram(const std::string& program, const std::string& argument,
                                     const std::string& folder) {
  return shell_.Start(program, argument, folder);
}

bool MainWindow::AskReplace(const std::string& title, const std::string& message, const std::string& replace,
                            const std::string& cancel) {
  return dialogs_.AskReplace(Hwnd(), Wide(title), Wide(message), Wide(replace), Wide(cancel));
}

void MainWindow::ShowError(const std::string& title, const std::string& message) {
  dialogs_.ShowError(Hwnd(), Wide(title), Wide(message));
}

void MainWindow::ShowWarning(const std::string& title, const std::string& message) {
  dialogs_.ShowWarning(Hwnd(), Wide(title), Wide(message));
}

// Posted, not sent, so the logic's method that asked for the close returns before the window is
// destroyed.
void MainWindow::Close() { PostMessageW(Hwnd(), WM_CLOSE, 0, 0); }

}  // namespace quarvel::win32
