// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows programs rarely end in .exe and the design's c:\ folders do not
// exist: a program's row lists the files one may run, any other row its own
// kind and then any file, and the dialog starts where the setting is.
#include <QDir>
#include <QFileInfo>

#include "change_dialog.h"

#include "window_logic/window_texts.h"

namespace quarvel::ui {

namespace {

constexpr const char* kDesignProgramsFilter = "Exe files (*.exe)";

QString ProgramsFilter(window_logic::Language language) {
  return QString::fromStdString(window_logic::Words(window_logic::WindowText::ProgramsFilter, language));
}

}  // namespace

QString ChangeDialogFilter(const QString& design_filter, window_logic::Language language) {
  if (design_filter == kDesignProgramsFilter) return ProgramsFilter(language);
  return design_filter + ";;" +
         QString::fromStdString(window_logic::Words(window_logic::WindowText::AllFilesFilter, language));
}

QDir::Filters ChangeDialogEntries(const QString& filter) {
  const QDir::Filters entries = QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot;
  const bool programs = filter == ProgramsFilter(window_logic::Language::English) ||
                        filter == ProgramsFilter(window_logic::Language::Italian);
  return programs ? entries | QDir::Executable : entries;
}

QString ChangeDialogFolder(const QString&, const QString& configured_path) {
  const QFileInfo configured(configured_path);
  if (!configured_path.isEmpty() && configured.exists()) return configured.absolutePath();
  return QDir::homePath();
}

}  // namespace quarvel::ui
