// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the pixels, drawn smoothly scaled into the panel.
#include "picture_panel.h"

#include <QPainter>

namespace quarvel::ui {

void PicturePanel::Show(const Picture& picture) {
  if (picture.rgb.empty()) {
    image_ = QImage();
  } else {
    // The row length is given because the pixels are packed, while QImage would otherwise expect
    // rows padded to four bytes: 5 pixels take 15 bytes, not 16. copy() detaches the image from
    // the caller's buffer.
    image_ = QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888).copy();
  }
  update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
  if (image_.isNull() || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // A 400 by 200 picture in a 300 by 300 panel becomes 300 by 150, drawn 75 down.
  const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
  painter.drawImage(target, image_);
}

}  // namespace quarvel::ui
