// The Preferences window: shows the eight settings, lets the user pick new
// paths for seven of them and saves all eight. Closing it, by any means,
// resets the main window and reruns the start-up sequence, so that new
// settings take effect at once.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/settings_file.h"

namespace quarvel::ui {

class TForm1;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(TForm1& main_window);

  // Set Preferences: show (or bring to the front), then fill the displays.
  void ShowWithSettings();
  // Save Changes: write the file, close (Reset, start-up sequence, hide),
  // then Reset once more. Raises.
  void Button8Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Row {
    QLineEdit* display;
    QPushButton* change;
    QString filter;
    QString windows_folder;
    QString remembered;  // the dialog's last chosen file during this run
  };
  void ChangeClick(Row& row);
  QString InitialFolder(const Row& row) const;
  TSettings DisplayedSettings() const;
  // FormClose: Reset, then the start-up sequence. Raises.
  void FormClose();

  TForm1& main_;
  std::array<Row, 7> rows_;
  QLineEdit* Edit8;
};

}  // namespace quarvel::ui
