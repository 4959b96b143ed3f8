// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes and file dialogs the windows show, behind one interface so
// that tests can answer them without a modal loop.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "ui/set_number_dialog.h"

namespace quarvel::ui {

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // The standard error box: critical icon, the main window's caption as its
  // title, one OK button.
  virtual void ShowError(QWidget* parent, const QString& title, const QString& message) = 0;
  // A warning box with one OK button.
  virtual void ShowWarning(QWidget* parent, const QString& title, const QString& message) = 0;
  // A question with a replace and a cancel button of those captions, cancel
  // the default; true for replace.
  virtual bool AskReplace(QWidget* parent, const QString& title, const QString& message, const QString& replace,
                          const QString& cancel) = 0;
  // A modal open-file dialog; returns the chosen file, or an empty text when
  // cancelled. remembered is the dialog's last chosen file, if any.
  virtual QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder,
                                  const QString& remembered) = 0;
  // The set dialog, modal; its field's text, or nothing when cancelled.
  virtual std::optional<QString> AskSetNumber(SetNumberDialog& dialog) = 0;
};

// The toolkit's own boxes and dialogs.
UserDialogs& SystemDialogs();

}  // namespace quarvel::ui
