// SPDX-License-Identifier: GPL-3.0-or-later
// A resizable window's client area: its controls stand at their design
// places and follow the window's resize rule when the client is larger.
#pragma once

#include <QWidget>
#include <string_view>
#include <vector>

#include "window_logic/design_scale.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"

namespace quarvel::ui {

class StretchingClient : public QWidget {
 public:
  // The main window's: never smaller than its design at that scale, so that
  // a smaller window scrolls it.
  StretchingClient(QWidget* parent, const window_logic::DesignScale& scale);
  // Another window's, of that design size in window pixels, its controls
  // following anchor_of.
  StretchingClient(QWidget* parent, QSize design_size, window_logic::Anchor (*anchor_of)(std::string_view));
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
  window_logic::Anchor (*anchor_of_)(std::string_view);
  std::vector<Placed> placed_;
};

}  // namespace quarvel::ui
