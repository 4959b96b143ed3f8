// SPDX-License-Identifier: GPL-3.0-or-later
// The preview panel: the core renderer's pixels, scaled to fit, centred.
#pragma once

#include <QImage>
#include <QWidget>

#include "convert/render/software_renderer.h"

namespace quarvel::ui {

class PicturePanel : public QWidget {
 public:
  explicit PicturePanel(QWidget* parent) : QWidget(parent) {}
  // An empty picture clears the panel.
  void Show(const Picture& picture);
  // The picture shown, for the tests.
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace quarvel::ui
