// SPDX-License-Identifier: GPL-3.0-or-later
// Each icon from its compiled-in sizes, made once.
#include "compiled_icons.h"

#include <QString>
#include <initializer_list>

// icons.qrc is compiled into a static library, where only a call from the
// program keeps the linker from leaving it out; outside any namespace, as
// the resource's own functions are.
static void LoadIcons() { Q_INIT_RESOURCE(icons); }

namespace quarvel::ui {
namespace {

QIcon FromSizes(const QString& name, std::initializer_list<int> sizes) {
  static const bool loaded = (LoadIcons(), true);
  (void)loaded;
  QIcon icon;
  for (const int size : sizes) icon.addFile(QString(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  static const QIcon icon = FromSizes("program", {16, 22, 24, 32, 48, 64, 128, 256});
  return icon;
}

QIcon DriveIcon() {
  static const QIcon icon = FromSizes("drive", {16, 32});
  return icon;
}

QIcon FolderIcon(bool open) {
  static const QIcon opened = FromSizes("folder-open", {16, 32});
  static const QIcon closed = FromSizes("folder-closed", {16, 32});
  return open ? opened : closed;
}

QIcon FileIcon() {
  static const QIcon icon = FromSizes("file", {16, 32});
  return icon;
}

}  // namespace quarvel::ui
