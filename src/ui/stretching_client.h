// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area: its controls stand at their design places
// and follow the window's resize rule when the client is larger.
#pragma once

#include <QWidget>
#include <vector>

#include "window_logic/main_layout.h"

namespace quarvel::ui {

class StretchingClient : public QWidget {
 public:
  // Never smaller than the design: a smaller window scrolls it.
  explicit StretchingClient(QWidget* parent);
  // Takes the places the direct children have now as their design places.
  void RememberDesignPlaces();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    QWidget* control;
    window_logic::Rect place;
  };
  std::vector<Placed> placed_;
};

}  // namespace quarvel::ui
