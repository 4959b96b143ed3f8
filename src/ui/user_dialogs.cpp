// Qt's message boxes and file dialog.
#include "user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quarvel::ui {
namespace {

class QtDialogs final : public UserDialogs {
 public:
  void ShowError(QWidget* parent, const QString& title, const QString& message) override {
    QMessageBox::critical(parent, title, message, QMessageBox::Ok);
  }
  void ShowWarning(QWidget* parent, const QString& message) override {
    QMessageBox::warning(parent, "Warning", message, QMessageBox::Ok);
  }
  bool AskReplace(QWidget* parent, const QString& title, const QString& message) override {
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::NoButton, parent);
    QPushButton* replace = box.addButton(QObject::tr("Replace"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == replace;
  }
  QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder,
                          const QString& remembered) override {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!remembered.isEmpty()) dialog.selectFile(remembered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
};

}  // namespace

UserDialogs& SystemDialogs() {
  static QtDialogs dialogs;
  return dialogs;
}

}  // namespace quarvel::ui
