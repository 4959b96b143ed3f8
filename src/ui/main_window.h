// The main window: the file browser, the placement and output options, and
// the command buttons that lead the user through list, select, open or
// convert. Each command enables and disables a fixed set of buttons.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>

#include "app/app_state.h"
#include "convert/conversion_run.h"
#include "file_browser.h"
#include "shell_open.h"
#include "user_dialogs.h"

namespace quarvel::ui {

class TForm2;
class TForm3;
class TForm4;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Creating the window runs the start-up sequence; an error in it is shown
  // and the window opens with the state as far as the sequence got.
  TForm1(TAppState& state, ShellOpener& shell, UserDialogs& dialogs);

  // The secondary windows, created after this one.
  void AttachWindows(TForm2* preferences, TForm3* help, TForm4* about);

  TAppState& state() { return state_; }
  UserDialogs& dialogs() { return dialogs_; }

  // The start-up sequence with this window's control step. Raises.
  void RunStartupSequence();
  // The options of a conversion as the controls show them.
  TConversionOptions ConversionOptions() const;
  bool EnglishActive() const;
  // True once the window is closing, which ends the program.
  bool Ending() const { return ending_; }

  // Command handlers, also run from code (the Preferences window runs
  // Button3Click). They raise; a click shows the error in the error box.
  void Button3Click();

  // Runs a handler as a click does: an error ends it and is shown in the
  // standard error box.
  void RunGuarded(const std::function<void()>& handler);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  void StartupControlStep();

  void BrowserLink();
  void ViewCommand(const QString& mask, QPushButton* select_button);
  void SelectCommand(QPushButton* select_button, bool sets_page_path, QPushButton* load_button);
  void OpenCommand(const std::string& path, std::initializer_list<QPushButton*> disables);
  void RunCommand(const std::string& path);
  void ShowOpenFailure(const std::string& failure);
  void DriveFollowsFolder();
  void Button15Click();
  void WarnOfMissingPartsList();
  void RadioButton12Click();
  void English1Click();
  void Italian1Click();
  void ApplyLanguage(bool english);

  TAppState& state_;
  ShellOpener& shell_;
  UserDialogs& dialogs_;
  bool ending_ = false;
  TForm2* preferences_ = nullptr;
  TForm3* help_ = nullptr;
  TForm4* about_ = nullptr;

  DriveComboBox* DriveComboBox1;
  DirectoryListBox* DirectoryListBox1;
  FileListBox* FileListBox1;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  QRadioButton *RadioButton8, *RadioButton9, *RadioButton10, *RadioButton11, *RadioButton12, *RadioButton13;
  QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit5;
  QLabel *Label1, *Label2, *Label3, *Label5;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9;
  QPushButton *Button10, *Button11, *Button12, *Button13, *Button14, *Button15, *Button16, *Button18, *Button19;
  QAction *English1, *Italian1, *Help1, *About1;
};

}  // namespace quarvel::ui
