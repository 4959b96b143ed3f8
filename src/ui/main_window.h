// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Qt: the file browser, the placement and output options
// and the command buttons, drawn from the design tables. What the controls
// do is decided by MainWindowLogic; this class only shows and reports.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/shell_open.h"
#include "convert/conversion_run.h"
#include "file_browser.h"
#include "user_dialogs.h"
#include "window_logic/design_scale.h"
#include "window_logic/folder_browser.h"
#include "window_logic/main_view.h"
#include "window_logic/main_window_logic.h"

namespace quarvel::ui {

class PreferencesWindow;
class HelpWindow;
class AboutWindow;

class MainWindow : public QMainWindow, public window_logic::MainView, public window_logic::BrowserView {
  Q_OBJECT
 public:
  // Creating the window runs the start-up sequence; an error in it is shown
  // and the window opens with the state as far as the sequence got.
  MainWindow(AppState& state, ShellOpener& shell, UserDialogs& dialogs);

  // The secondary windows, created after this one.
  void AttachWindows(PreferencesWindow* preferences, HelpWindow* help, AboutWindow* about);

  window_logic::MainWindowLogic& Logic() { return logic_; }
  UserDialogs& Dialogs() { return dialogs_; }
  ConversionOptions ChosenConversionOptions() const { return logic_.ChosenConversionOptions(); }
  bool Ending() const { return logic_.Ending(); }
  window_logic::FolderBrowser& Browser() { return browser_; }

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
  void UseToolkitLanguage(window_logic::Language language) override;
  ShellResult OpenWithShell(const std::string& target) override;
  ShellResult StartProgram(const std::string& program, const std::string& argument, const std::string& folder) override;
  void ShowError(const std::string& title, const std::string& message) override;
  void ShowWarning(const std::string& title, const std::string& message) override;
  bool AskReplace(const std::string& title, const std::string& message, const std::string& replace,
                  const std::string& cancel) override;
  void Close() override { close(); }
  void SetBusy(bool busy) override;
  void KeepPainting() override;

  // BrowserView
  void ShowDrive(const std::string& drive) override;
  void ShowFolderRows(const std::vector<window_logic::FolderRow>& rows, int current_row) override;
  void ShowFileRows(const std::vector<std::string>& names) override;
  void SelectFileRow(int row) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Once the window system has put a frame around it, the window is fitted
  // into its screen again, frame included. The first time, the parts list
  // and the drive list are read once the window is on the screen.
  void showEvent(QShowEvent* event) override;
  // A file dropped on the window is selected as a given one is.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void FitDesignToScreen();
  void BuildMenu();
  void BuildBrowser(QWidget* client);
  void BuildAxes(QWidget* client);
  void BuildOptions(QWidget* client);
  void BuildButtons(QWidget* client);
  void ConnectHandlers();
  // The control of that design name.
  template <typename T>
  T* Control(std::string_view name) const {
    return findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
  }

  ShellOpener& shell_;
  UserDialogs& dialogs_;
  window_logic::MainWindowLogic logic_;
  std::unique_ptr<window_logic::FolderSource> folder_source_ = window_logic::SystemFolderSource();
  window_logic::FolderBrowser browser_{*folder_source_, *this};
  HelpWindow* help_window_ = nullptr;
  AboutWindow* about_window_ = nullptr;
  // The design's pixels in the window's font.
  window_logic::DesignScale scale_;

  DriveComboBox* drives_;
  bool shown_before_ = false;
  DirectoryListBox* folders_;
  FileListBox* files_;
  // A conversion holds the window's thread.
  bool busy_ = false;
  class PicturePanel* preview_ = nullptr;
};

}  // namespace quarvel::ui
