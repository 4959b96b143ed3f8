// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for a set by its number: a field whose completer
// offers the database's sets as the user types, OK and Cancel.
#pragma once

#include <QDialog>
#include <QString>

#include "window_logic/set_number_logic.h"

class QLineEdit;
class QStringListModel;
class QCompleter;

namespace quarvel::ui {

class SetNumberDialog : public QDialog {
  Q_OBJECT

 public:
  SetNumberDialog(QWidget* parent, window_logic::SetQuestion question);

  QLineEdit* Field() const { return field_; }
  QCompleter* Completer() const { return completer_; }
  QString Answer() const;

 private:
  void Offer(const QString& text);

  window_logic::SetQuestion question_;
  QLineEdit* field_;
  QStringListModel* offered_;
  QCompleter* completer_;
};

}  // namespace quarvel::ui
