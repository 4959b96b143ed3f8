// The main window: the file browser, the placement and output options, and
// the command buttons that lead the user through list, select, open or
// convert. Each command enables and disables a fixed set of buttons.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/app_state.h"
#include "convert/conversion_run.h"
#include "file_browser.h"
#include "shell_open.h"
#include "user_dialogs.h"

namespace quarvel::ui {

class PreferencesWindow;
class HelpWindow;
class AboutWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Creating the window runs the start-up sequence; an error in it is shown
  // and the window opens with the state as far as the sequence got.
  MainWindow(TAppState& state, ShellOpener& shell, UserDialogs& dialogs);

  // The secondary windows, created after this one.
  void AttachWindows(PreferencesWindow* preferences, HelpWindow* help, AboutWindow* about);

  TAppState& state() { return state_; }
  UserDialogs& dialogs() { return dialogs_; }

  // The start-up sequence with this window's control step. Raises.
  void RunStartupSequence();
  // The options of a conversion as the controls show them.
  TConversionOptions ConversionOptions() const;
  bool EnglishActive() const;
  // True once the window is closing, which ends the program.
  bool Ending() const { return ending_; }

  // The Reset command: settings and parts index read again, then the
  // controls back to their start. The Preferences window runs it too. Raises;
  // a click shows the error in the error box.
  void OnResetClicked();

  // Runs a handler as a click does: an error ends it and is shown in the
  // standard error box.
  void RunGuarded(const std::function<void()>& handler);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls of one axis; kAxes in the source says which is which.
  struct AxisControls {
    QRadioButton* increment;
    QRadioButton* random;
    QScrollBar* step;
    QLineEdit* step_display;
  };

  void BuildMenu();
  void BuildBrowser(QWidget* client);
  void BuildAxes(QWidget* client);
  void BuildOptions(QWidget* client);
  void BuildButtons(QWidget* client);
  void ConnectHandlers();
  void StartupControlStep();
  void ResetOptions();

  void LinkBrowser();
  void DriveFollowsFolder();
  void ViewCommand(const QString& mask, QPushButton* select_button);
  void SelectCommand(QPushButton* select_button, bool sets_page_path, QPushButton* load_button);
  void OpenCommand(const std::string& path, std::initializer_list<QPushButton*> disables);
  void RunCommand(const std::string& path);
  void ShowOpenFailure(const std::string& failure);
  void OnConvertClicked();
  void WarnOfMissingPartsList();
  void OnFavoritesYesSelected();
  void OnLanguageChosen(bool english);

  TAppState& state_;
  ShellOpener& shell_;
  UserDialogs& dialogs_;
  bool ending_ = false;
  PreferencesWindow* preferences_window_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  AboutWindow* about_window_ = nullptr;

  DriveComboBox* drives_;
  DirectoryListBox* folders_;
  FileListBox* files_;
  std::array<AxisControls, 3> axes_;
  QRadioButton *one_piece_, *more_pieces_;
  QRadioButton *color_pieces_, *gray_pieces_;
  QRadioButton *favorites_yes_, *favorites_no_;
  QLineEdit* selected_file_;
  QPushButton *view_htm_button_, *view_ldr_button_, *view_lxf_button_;
  QPushButton *select_htm_button_, *select_ldr_button_, *select_lxf_button_;
  QPushButton *load_htm_button_, *load_ldr_button_, *load_lxf_button_;
  QPushButton *convert_button_, *report_button_;
  QPushButton *run_mlcad_button_, *run_ldd_button_, *run_sr3d_builder_button_, *run_ldview_button_;
  QPushButton *reset_button_, *end_button_, *preferences_button_;
  QAction *english_action_, *italian_action_, *help_action_, *about_action_;
};

}  // namespace quarvel::ui
