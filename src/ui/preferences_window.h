// The Preferences window: shows the eight settings, lets the user pick new
// paths for seven of them and saves all eight. Closing it, by any means,
// resets the main window and reruns the start-up sequence, so that new
// settings take effect at once.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "app/settings_file.h"

namespace quarvel::ui {

class MainWindow;

class PreferencesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencesWindow(MainWindow& main_window);

  // Set Preferences: show (or bring to the front), then fill the displays.
  void ShowWithSettings();
  // Save Changes: write the file, close (Reset, start-up sequence, hide),
  // then Reset once more. Raises.
  void OnSaveClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // One per setting, in the order of kSettingRows.
  struct Row {
    std::string TSettings::*field;
    QLineEdit* display;
    QString filter;  // empty for the Author row, which has no Change button
    QString windows_folder;
    QString remembered;  // the dialog's last chosen file during this run
  };
  void OnChangeClicked(Row& row);
  QString InitialFolder(const Row& row) const;
  TSettings DisplayedSettings() const;
  // Reset, then the start-up sequence. Raises.
  void ApplySettingsOnClose();

  MainWindow& main_;
  std::vector<Row> rows_;
};

}  // namespace quarvel::ui
