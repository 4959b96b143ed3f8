// SPDX-License-Identifier: GPL-3.0-or-later
// Each icon from its compiled-in sizes, made once.
#include "compiled_icons.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include "icon_pixels.h"

namespace quarvel::ui {
namespace {

// From pixels compiled in as they are shown: decoding PNG files took longer
// than the rest of the window's icons to draw.
QIcon FromPixels(const IconPixels* sizes, int count) {
  QIcon icon;
  for (int i = 0; i < count; ++i) {
    const IconPixels& pixels = sizes[i];
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                                             QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  static const QIcon kIcon = FromPixels(kProgramIconSizes, kProgramIconSizeCount);
  return kIcon;
}

QIcon DriveIcon() {
  static const QIcon kIcon = FromPixels(kDriveIconSizes, kDriveIconSizeCount);
  return kIcon;
}

QIcon FolderIcon(bool open) {
  static const QIcon kOpened = FromPixels(kFolderOpenIconSizes, kFolderOpenIconSizeCount);
  static const QIcon kClosed = FromPixels(kFolderClosedIconSizes, kFolderClosedIconSizeCount);
  return open ? kOpened : kClosed;
}

QIcon FileIcon() {
  static const QIcon kIcon = FromPixels(kFileIconSizes, kFileIconSizeCount);
  return kIcon;
}

}  // namespace quarvel::ui
