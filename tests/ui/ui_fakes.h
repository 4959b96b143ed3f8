// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the shell-open layer and the modal boxes, so that window
// tests record what would have been opened or shown and never block.
#pragma once

#include <QString>
#include <QAbstractItemModel>
#include <QCompleter>
#include <QLineEdit>
#include <QStringList>
#include <QCoreApplication>
#include <QKeyEvent>
#include <optional>
#include <deque>
#include <string>
#include <vector>

#include "app/shell_open.h"
#include "ui/user_dialogs.h"

namespace quarvel::ui::testing {

// Records every target; answers with failure, nothing for success.
class RecordingShell : public ShellOpener {
 public:
  ShellResult Open(const std::string& target) override {
    opened.push_back(target);
    return failure;
  }
  // Recorded as "program|argument|folder".
  ShellResult Start(const std::string& program, const std::string& argument, const std::string& folder) override {
    started.push_back(program + "|" + argument + "|" + folder);
    return failure;
  }
  std::vector<std::string> opened, started;
  ShellResult failure;
};

class ScriptedDialogs : public UserDialogs {
 public:
  void ShowError(QWidget*, const QString& title, const QString& message) override {
    errors << message;
    error_titles << title;
  }
  void ShowWarning(QWidget*, const QString& title, const QString& message) override {
    warning_titles << title;
    warnings << message;
  }
  bool AskReplace(QWidget*, const QString&, const QString& message, const QString& yes, const QString& no) override {
    questions << message;
    answers_offered << yes + "/" + no;
    return replace;
  }
  // Answers with the next scripted file name; an empty one is a cancel.
  QString GetOpenFileName(QWidget*, const QString& filter, const QString& folder, const QString& remembered) override {
    filters << filter;
    folders << folder;
    remembered_names << remembered;
    if (answers.empty()) return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // Types each of typed into the dialog's field in turn, keeping what its
  // completer offers, then presses OK with set_answer in the field (Cancel
  // without one).
  std::optional<QString> AskSetNumber(SetNumberDialog& dialog) override {
    set_titles << dialog.windowTitle();
    for (const QString& text : typed) {
      dialog.Field()->clear();
      for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(dialog.Field(), &press);
      }
      QStringList entries;
      const QAbstractItemModel* model = dialog.Completer()->model();
      for (int row = 0; row < model->rowCount(); ++row) entries << model->index(row, 0).data().toString();
      offered << entries.join("|");
    }
    if (!set_answer) return std::nullopt;
    dialog.Field()->setText(*set_answer);
    return dialog.Answer();
  }

  QStringList set_titles, typed, offered;
  std::optional<QString> set_answer;
  QStringList errors, error_titles, warnings, warning_titles, filters, folders, remembered_names, questions;
  QStringList answers_offered;  // "replace/cancel" captions of each question
  bool replace = false;         // the answer to every replace question
  std::deque<QString> answers;
};

}  // namespace quarvel::ui::testing
