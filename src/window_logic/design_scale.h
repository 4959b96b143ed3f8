// SPDX-License-Identifier: GPL-3.0-or-later
// From the designs' pixels to a window's pixels, by the font the window
// shows: the designs were drawn for a dialog font of 6 by 13 pixels.
#pragma once

#include "window_logic/main_layout.h"

namespace quarvel::window_logic {

// A font's average letter width and line height, in pixels.
struct FontBox {
  int letter_width, line_height;
};

// The designs' font, at the designs' resolution.
inline constexpr int kDesignDpi = 96;
inline constexpr FontBox kDesignFont = {6, 13};

// Measured across all of these; the average rounds as the system's dialog
// units round it, so that both window sets agree on a font's width.
inline constexpr const char* kAverageLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int AverageLetterWidth(int width_of_average_letters) { return (width_of_average_letters / 26 + 1) / 2; }

// A larger font stretches the designs across by its letter width and down
// by its line height, as dialog units do, so that captions still fit; a
// smaller one keeps the designs' own size at the window's resolution, at
// which everything fits already.
class DesignScale {
 public:
  constexpr DesignScale() = default;
  // font in pixels of a window of dpi dots per inch.
  constexpr explicit DesignScale(FontBox font, int dpi = kDesignDpi)
      : across_(Larger(font.letter_width * kDesignDpi, kDesignFont.letter_width * dpi)),
        down_(Larger(font.line_height * kDesignDpi, kDesignFont.line_height * dpi)) {}

  constexpr int X(int design) const { return Times(design, across_, kDesignFont.letter_width * kDesignDpi); }
  constexpr int Y(int design) const { return Times(design, down_, kDesignFont.line_height * kDesignDpi); }
  // Each edge is scaled on its own, so that controls sharing an edge in the
  // design share it in the window too.
  constexpr Rect Place(const Rect& design) const {
    const int left = X(design.left), top = Y(design.top);
    return {left, top, X(design.left + design.width) - left, Y(design.top + design.height) - top};
  }

 private:
  static constexpr int Larger(int a, int b) { return a > b ? a : b; }
  // Rounded to the nearest pixel, halves away from zero.
  static constexpr int Times(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product >= 0 ? product + denominator / 2 : product - denominator / 2) / denominator);
  }

  // Window pixels per design pixel, times the design font's size at 96 dpi.
  int across_ = kDesignFont.letter_width * kDesignDpi, down_ = kDesignFont.line_height * kDesignDpi;
};

}  // namespace quarvel::window_logic
