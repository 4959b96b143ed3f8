// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the Change dialogs keep the window design's filters and folders.
#include "change_dialog.h"

namespace quarvel::ui {

QString ChangeDialogFilter(const QString& design_filter) { return design_filter; }

QString ChangeDialogFolder(const QString& design_folder, const QString&) { return design_folder; }

}  // namespace quarvel::ui
