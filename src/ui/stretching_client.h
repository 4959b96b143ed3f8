// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area: its controls stand at their design places
// and follow the window's resize rule when the client is larger.
#pragma once

#include <QWidget>
#include <vector>

#include "window_logic/design_scale.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"

namespace quarvel::ui {

class StretchingClient : public QWidget {
 public:
  // Never smaller than the design at that scale: a smaller window scrolls it.
  StretchingClient(QWidget* parent, const window_logic::DesignScale& scale);
  // Takes the places the direct children have now as their design places.
  void RememberDesignPlaces();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    QWidget* control;
    window_logic::Rect place;
    window_logic::Anchor anchor;
  };
  QSize design_size_;
  std::vector<Placed> placed_;
};

}  // namespace quarvel::ui
