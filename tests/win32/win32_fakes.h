// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the shell and the modal boxes of the Win32 windows, so that
// tests record what would have been opened or shown and never block.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/shell_open.h"
#include "user_dialogs.h"

namespace quarvel::win32::testing {

class RecordingShell : public ShellOpener {
 public:
  ShellResult Open(const std::string& target) override {
    opened.push_back(target);
    return {};
  }
  // Recorded as "program|argument|folder".
  ShellResult Start(const std::string& program, const std::string& argument, const std::string& folder) override {
    started.push_back(program + "|" + argument + "|" + folder);
    return {};
  }
  std::vector<std::string> opened, started;
};

class ScriptedDialogs : public UserDialogs {
 public:
  void ShowError(HWND, const std::wstring& title, const std::wstring& message) override {
    error_titles.push_back(title);
    errors.push_back(message);
  }
  void ShowWarning(HWND, const std::wstring& title, const std::wstring& message) override {
    warning_titles.push_back(title);
    warnings.push_back(message);
  }
  bool AskReplace(HWND, const std::wstring&, const std::wstring& message, const std::wstring& replace_caption,
                  const std::wstring& cancel_caption) override {
    questions.push_back(message);
    answers_offered.push_back(replace_caption + L"/" + cancel_caption);
    return replace;
  }
  // Answers with the next scripted file; an empty one is a cancel.
  std::wstring ChooseFile(HWND, const std::wstring& filter, const std::wstring& folder, const std::wstring&) override {
    filters.push_back(filter);
    folders.push_back(folder);
    if (answers.empty()) return {};
    std::wstring answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::vector<std::wstring> errors, error_titles, warnings, warning_titles, filters, folders, questions;
  std::vector<std::wstring> answers_offered;  // "replace/cancel" captions of each question
  bool replace = false;                       // the answer to every replace question
  std::deque<std::wstring> answers;
};

}  // namespace quarvel::win32::testing
