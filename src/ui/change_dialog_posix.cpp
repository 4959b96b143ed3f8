// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows programs rarely end in .exe and the design's c:\ folders do not
// exist: a program's row lists the files one may run, any other row its own
// kind and then any file, and the dialog starts where the setting is.
#include <QDir>
#include <QFileInfo>

#include "change_dialog.h"

namespace quarvel::ui {

namespace {

constexpr const char* kDesignProgramsFilter = "Exe files (*.exe)";
constexpr const char* kProgramsFilter = "Programs (*)";

}  // namespace

QString ChangeDialogFilter(const QString& design_filter) {
  if (design_filter == kDesignProgramsFilter) return kProgramsFilter;
  return design_filter + ";;All files (*)";
}

QDir::Filters ChangeDialogEntries(const QString& filter) {
  const QDir::Filters entries = QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot;
  return filter == kProgramsFilter ? entries | QDir::Executable : entries;
}

QString ChangeDialogFolder(const QString&, const QString& configured_path) {
  const QFileInfo configured(configured_path);
  if (!configured_path.isEmpty() && configured.exists()) return configured.absolutePath();
  return QDir::homePath();
}

}  // namespace quarvel::ui
