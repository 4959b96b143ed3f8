// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icons, compiled into the program as pixels (icon_pixels.h):
// showing the window looks up nothing in the desktop's icon theme and
// decodes no picture.
#pragma once

#include <QIcon>

namespace quarvel::ui {

QIcon ProgramIcon();
QIcon DriveIcon();
QIcon FolderIcon(bool open);
QIcon FileIcon();

}  // namespace quarvel::ui
