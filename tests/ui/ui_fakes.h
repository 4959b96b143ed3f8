// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the shell-open layer and the modal boxes, so that window
// tests record what would have been opened or shown and never block.
#pragma once

#include <QString>
#include <QStringList>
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

  QStringList errors, error_titles, warnings, warning_titles, filters, folders, remembered_names, questions;
  QStringList answers_offered;  // "replace/cancel" captions of each question
  bool replace = false;         // the answer to every replace question
  std::deque<QString> answers;
};

}  // namespace quarvel::ui::testing
