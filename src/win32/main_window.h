// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Win32: the browser column, the options and the command
// grid, built from the design tables. What the controls do is decided by
// MainWindowLogic; this class only shows and reports.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/shell_open.h"
#include "user_dialogs.h"
#include "window_base.h"
#include "window_logic/folder_browser.h"
#include "window_logic/main_view.h"
#include "window_logic/main_window_logic.h"

namespace quarvel::win32 {

class PreferencesWindow;
class HelpWindow;
class InfoWindow;

class MainWindow final : public WindowBase, public window_logic::MainView, public window_logic::BrowserView {
 public:
  // Creating the window (hidden) runs the start-up sequence; an error in it
  // is shown and the window opens with the state as far as it got.
  MainWindow(AppState& state, ShellOpener& shell, UserDialogs& dialogs);

  void AttachWindows(PreferencesWindow* preferences, HelpWindow* help, InfoWindow* about);
  window_logic::MainWindowLogic& Logic() { return logic_; }
  UserDialogs& Dialogs() { return dialogs_; }
  // The browser column's current folder.
  std::wstring Folder() const;
  // How to show the window first: maximised when it was at the last end and
  // the start asks for nothing else.
  int ShowCommand(int asked) const;

  // MainView
  void SetEnabled(std::string_view control, bool enabled) override;
  bool Checked(std::string_view control) const override;
  void SetChecked(std::string_view control, bool checked) override;
  int ScrollPosition(std::string_view control) const override;
  void SetScrollPosition(std::string_view control, int position) override;
  void SetCaption(std::string_view control, const std::string& caption) override;
  void FocusControl(std::string_view control) override;
  void SetDisplayText(std::string_view control, const std::string& text) override;
  void SetFileMask(const std::string& mask) override;
  std::string SelectedFilePath() const override;
  bool SelectListedFile(const std::string& name) override;
  std::string CurrentFolder() const override;
  void ShowFolder(const std::string& folder) override;
  std::string WindowPlacement() const override;
  void RestoreWindowPlacement(const std::string& placement) override;
  void RefreshFileList() override;
  void SetStatusText(const std::string& text) override;
  void ShowPicture(const Picture& picture) override;
  // The system words its own dialogs.
  void UseToolkitLanguage(window_logic::Language) override {}
  ShellResult OpenWithShell(const std::string& target) override;
  ShellResult StartProgram(const std::string& program, const std::string& argument, const std::string& folder) override;
  void ShowError(const std::string& title, const std::string& message) override;
  void ShowWarning(const std::string& title, const std::string& message) override;
  bool AskReplace(const std::string& title, const std::string& message, const std::string& replace,
                  const std::string& cancel) override;
  void Close() override;
  void SetBusy(bool busy) override;
  void KeepPainting() override;

  // BrowserView
  void ShowDrive(const std::string& drive) override;
  void ShowFolderRows(const std::vector<window_logic::FolderRow>& rows, int current_row) override;
  void ShowFileRows(const std::vector<std::string>& names) override;
  void SelectFileRow(int row) override;

 protected:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override;
  window_logic::Anchor AnchorOf(std::string_view name) const override;

 private:
  HMENU BuildMenu();
  void BuildControls();
  void OnCommand(int id, int code, HWND control);
  void OnScroll(HWND bar, int request, int thumb);

  // The browser column.
  void FillDrives();
  void OnDriveChosen();
  void OnFolderListEvent(HWND list, int code);
  // The system's busy cursor, or its arrow when the window is not busy.
  void ShowBusyCursor() const;

  ShellOpener& shell_;
  UserDialogs& dialogs_;
  window_logic::MainWindowLogic logic_;
  std::unique_ptr<window_logic::FolderSource> folder_source_ = window_logic::SystemFolderSource();
  window_logic::FolderBrowser browser_{*folder_source_, *this};
  HelpWindow* help_window_ = nullptr;
  InfoWindow* about_window_ = nullptr;
  HMENU menu_ = nullptr;

  // Whether "Yes" for favourites was selected before the latest click.
  bool favorites_yes_ = false;
  // The preview's pixels as the system draws them: rows of blue, green, red.
  void DrawPreview(const DRAWITEMSTRUCT& item) const;
  int preview_width_ = 0;
  int preview_height_ = 0;
  std::vector<std::uint8_t> preview_bgr_;
  // A key pressed in the folder list, by its message time, so that the
  // selection it moves is told from a click's.
  bool folder_key_pending_ = false;
  LONG folder_key_time_ = 0;
  // The remembered state said maximised; the window is not shown yet.
  bool restored_maximized_ = false;
  // A conversion holds the window's thread.
  bool busy_ = false;
};

}  // namespace quarvel::win32
