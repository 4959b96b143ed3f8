// SPDX-License-Identifier: GPL-3.0-or-later
// Each icon from its compiled-in sizes, made once.
#include "compiled_icons.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <initializer_list>

#include "icon_pixels.h"

// icons.qrc is compiled into a static library, where only a call from the
// program keeps the linker from leaving it out; outside any namespace, as
// the resource's own functions are.
static void LoadIcons() { Q_INIT_RESOURCE(icons); }

namespace quarvel::ui {
namespace {

QIcon FromSizes(const QString& name, std::initializer_list<int> sizes) {
  static const bool kLoaded = (LoadIcons(), true);
  (void)kLoaded;
  QIcon icon;
  for (const int size : sizes) icon.addFile(QString(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
  return icon;
}

}  // namespace

// From pixels compiled in as they are shown: the PNG files' eight sizes took
// longer to decode than the rest of the window's icons to draw.
QIcon ProgramIcon() {
  static const QIcon kIcon = [] {
    QIcon icon;
    for (int i = 0; i < kProgramIconSizeCount; ++i) {
      const IconPixels& pixels = kProgramIconSizes[i];
      icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                                               QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
  }();
  return kIcon;
}

QIcon DriveIcon() {
  static const QIcon kIcon = FromSizes("drive", {16, 32});
  return kIcon;
}

QIcon FolderIcon(bool open) {
  static const QIcon kOpened = FromSizes("folder-open", {16, 32});
  static const QIcon kClosed = FromSizes("folder-closed", {16, 32});
  return open ? kOpened : kClosed;
}

QIcon FileIcon() {
  static const QIcon kIcon = FromSizes("file", {16, 32});
  return kIcon;
}

}  // namespace quarvel::ui
