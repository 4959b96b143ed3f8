// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window's design: one row per setting, in the order of
// kSettingRows, each a label, an edit box and a button, in the design's
// client pixels, and how the rows follow a larger window.
#pragma once

#include <iterator>
#include <string_view>

#include "app/settings_table.h"
#include "window_logic/main_resize.h"

namespace quarvel::window_logic {

inline constexpr const char* kPreferencesTitle = "Preferences";
inline constexpr int kPreferencesClientWidth = 650;
inline constexpr int kPreferencesClientHeight = 367;
inline constexpr int kPreferencesLeft = 188;
inline constexpr int kPreferencesTop = 182;

// The design names of each row's controls. The Author row's button is the
// save button.
struct PreferencesRowDesign {
  const char* label;
  const char* display;
  const char* button;
};
inline constexpr PreferencesRowDesign kPreferencesRows[] = {
    {"Label3", "Edit1", "Button1"}, {"Label5", "Edit2", "Button2"}, {"Label4", "Edit3", "Button3"},
    {"Label1", "Edit4", "Button4"}, {"Label9", "Edit5", "Button5"}, {"Label7", "Edit6", "Button6"},
    {"Label8", "Edit7", "Button7"}, {"Label6", "Edit8", "Button8"},
};
static_assert(std::size(kPreferencesRows) == std::size(kSettingRows));

inline constexpr const char* kChangeCaption = "Change";
inline constexpr const char* kSaveCaption = "Save Changes";
inline constexpr int kFirstRowTop = 8, kRowPitch = 40;
inline constexpr int kRowLabelLeft = 8, kRowLabelWidth = 116, kRowLabelDrop = 3, kRowLabelHeight = 17;
inline constexpr int kRowDisplayLeft = 128, kRowDisplayWidth = 377, kRowDisplayHeight = 21;
inline constexpr int kRowButtonLeft = 520, kRowButtonWidth = 113, kRowButtonHeight = 22;

// A larger window widens the edit boxes, which show paths, and moves the
// buttons with its right edge; the labels stay.
constexpr Anchor PreferencesAnchor(std::string_view control) {
  for (const PreferencesRowDesign& row : kPreferencesRows) {
    if (control == row.display) return {0, 0, 100, 0};
    if (control == row.button) return kMovesWithRightEdge;
  }
  return {0, 0, 0, 0};
}

// Where a row's button sits: the last Change button is taller and sits a
// little higher.
struct RowButtonPlace {
  int top, height;
};
constexpr RowButtonPlace RowButton(std::size_t row) {
  const int top = kFirstRowTop + kRowPitch * int(row);
  const bool last_change = row + 2 == std::size(kSettingRows);
  return last_change ? RowButtonPlace{top - 2, 25} : RowButtonPlace{top, kRowButtonHeight};
}

}  // namespace quarvel::window_logic
