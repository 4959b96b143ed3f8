// SPDX-License-Identifier: GPL-3.0-or-later
// How the Preferences window's Change buttons open their file dialog on this
// platform (one source file per platform).
#pragma once

#include <QDir>
#include <QString>

#include "window_logic/captions.h"

namespace quarvel::ui {

// The dialog's filter for a row whose design filter is given, in the
// windows' language where it is not the design's.
QString ChangeDialogFilter(const QString& design_filter, window_logic::Language language);

// Which entries a dialog of that filter lists: all files and folders, or
// on Linux for a program's row the folders and the files one may run.
QDir::Filters ChangeDialogEntries(const QString& filter);

// The folder the dialog opens in: the row's design folder on Windows,
// elsewhere the folder of the configured file or the home folder.
QString ChangeDialogFolder(const QString& design_folder, const QString& configured_path);

}  // namespace quarvel::ui
