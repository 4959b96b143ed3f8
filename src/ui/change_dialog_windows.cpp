// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the Change dialogs keep the window design's filters and folders.
#include "change_dialog.h"

namespace quarvel::ui {

QString ChangeDialogFilter(const QString& design_filter, window_logic::Language) { return design_filter; }

QDir::Filters ChangeDialogEntries(const QString&) { return QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot; }

QString ChangeDialogFolder(const QString& design_folder, const QString&) { return design_folder; }

}  // namespace quarvel::ui
