// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's message boxes and file dialog.
#include "user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "change_dialog.h"

namespace quarvel::ui {
namespace {

// Answers each request with a modal Qt box or dialog that blocks until the user closes it. The
// object keeps no state between calls, so one shared instance serves all windows.
class QtDialogs final : public UserDialogs {
 public:
  void ShowError(QWidget* parent, const QString& title, const QString& message) override {
    QMessageBox::critical(parent, title, message, QMessageBox::Ok);
  }
  void ShowWarning(QWidget* parent, const QString& title, const QString& message) override {
    QMessageBox::warning(parent, title, message, QMessageBox::Ok);
  }
  bool AskReplace(QWidget* parent, const QString& title, const QString& message, const QString& replace,
                  const QString& cancel) override {
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::NoButton, parent);
    QPushButton* replace_button = box.addButton(replace, QMessageBox::AcceptRole);
    // Both buttons have custom captions, so the answer is read from the clicked button, not from
    // the result of exec().
    QPushButton* cancel_button = box.addButton(cancel, QMessageBox::RejectRole);
    box.setDefaultButton(cancel_button);
    // Escape or closing the box counts as cancel, so nothing but a click on the replace button
    // gives true.
    box.setEscapeButton(cancel_button);
    box.exec();
    return box.clickedButton() == replace_button;
  }
  QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder,
                          const QString& remembered) override {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFilter(ChangeDialogEntries(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Selected after the folder was set, so a remembered file with a full path can take the dialog
    // to its own folder.
    if (!remembered.isEmpty()) dialog.selectFile(remembered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
};

}  // namespace

// Created on the first call and kept until the program ends, so callers may hold the reference but
// must not delete it.
UserDialogs& SystemDialogs() {
  static QtDialogs dialogs;
  return dialogs;
}

}  // namespace quarvel::ui
