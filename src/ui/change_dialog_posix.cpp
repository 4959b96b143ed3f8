// SPDX-License-Identifier: GPL-3.0-or-later
// Off Windows programs rarely end in .exe and the design's c:\ folders do not
// exist, so any file may be picked and the dialog starts where the setting is.
#include <QDir>
#include <QFileInfo>

#include "change_dialog.h"

namespace quarvel::ui {

QString ChangeDialogFilter(const QString& design_filter) { return design_filter + ";;All files (*)"; }

QString ChangeDialogFolder(const QString&, const QString& configured_path) {
  const QFileInfo configured(configured_path);
  if (!configured_path.isEmpty() && configured.exists()) return configured.absolutePath();
  return QDir::homePath();
}

}  // namespace quarvel::ui
