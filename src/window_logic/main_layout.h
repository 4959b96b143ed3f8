// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design: each control's name, caption and place in the
// design's client pixels (design_scale.h makes them a window's). Every
// toolkit builds the window from these tables, and the logic finds controls
// by the same names.
#pragma once

#include <cstddef>
#include <string_view>

#include "convert/conversion_run.h"

namespace quarvel::window_logic {

// The design's title read "Quarvel_Converter"; users see the program's name.
inline constexpr const char* kMainTitle = "Quarvel Converter";
inline constexpr int kMainClientWidth = 643;
inline constexpr int kMainClientHeight = 530;
inline constexpr int kMainLeft = 180;
inline constexpr int kMainTop = 117;
// Matches no ordinary file, so the list is empty until a View command.
inline constexpr const char* kNoFilesMask = "xyz*.xyz";

struct Rect {
  int left, top, width, height;
};

// The browser column.
inline constexpr Rect kDriveSelector = {0, 8, 225, 21};
inline constexpr Rect kFolderList = {8, 32, 217, 177};
inline constexpr Rect kFileList = {8, 216, 217, 305};

// The three axes, X, Y, Z, with the design names of their controls (not
// numbered in axis order) and where they sit. Each axis's state at start and
// after Reset is its PlacementOptions default.
struct AxisDesign {
  AxisSetting PlacementOptions::*option;
  const char* box;
  int box_top;
  const char* increment;
  const char* increment_caption;
  const char* random;
  const char* random_caption;
  const char* step;
  int step_top;
  const char* step_display;
  int step_display_top;
};
inline constexpr AxisDesign kAxes[] = {
    {&PlacementOptions::axis_x, "GroupBox1", 8, "RadioButton1", "X - Increment", "RadioButton2", "X - Random",
     "ScrollBar1", 24, "Edit1", 22},
    {&PlacementOptions::axis_y, "GroupBox3", 48, "RadioButton5", "Y - Increment", "RadioButton6", "Y - Random",
     "ScrollBar3", 64, "Edit3", 64},
    {&PlacementOptions::axis_z, "GroupBox2", 88, "RadioButton3", "Z - Increment", "RadioButton4", "Z - Random",
     "ScrollBar2", 104, "Edit2", 102},
};
inline constexpr int kAxisBoxLeft = 240, kAxisBoxWidth = 201, kAxisBoxHeight = 41;
inline constexpr Rect kIncrementButton = {8, 16, 96, 17}, kRandomButton = {104, 16, 95, 17};
inline constexpr int kStepLeft = 448, kStepWidth = 129, kStepHeight = 16, kStepMaximum = 2000;
// A step bar's arrows move it by one, a click in its track by ten.
inline constexpr int kStepLine = 1, kStepPage = 10;
inline constexpr int kStepDisplayLeft = 592, kStepDisplayWidth = 41, kDisplayHeight = 21;

// A captionless group box of two radio buttons (and the favourites group's
// label); inside places are relative to the box.
struct RadioDesign {
  const char* name;
  const char* caption;
  Rect place;
  bool checked;  // at start and after Reset
};
struct OptionGroupDesign {
  const char* box;
  int top;
  RadioDesign first, second;
};
inline constexpr int kOptionBoxLeft = 240, kOptionBoxWidth = 393, kOptionBoxHeight = 33;
inline constexpr OptionGroupDesign kOptionGroups[] = {
    {"GroupBox4",
     136,
     {"RadioButton8", "1 piece for each part", {24, 8, 168, 17}, true},
     {"RadioButton9", "more pieces for each part", {192, 8, 195, 17}, false}},
    {"GroupBox5",
     168,
     {"RadioButton10", "Color pieces", {24, 8, 168, 17}, true},
     {"RadioButton11", "Gray pieces", {192, 8, 195, 17}, false}},
    {"GroupBox6",
     200,
     {"RadioButton12", "Yes", {224, 11, 60, 17}, false},
     {"RadioButton13", "No", {288, 11, 60, 17}, true}},
};
inline constexpr const char* kFavoritesLabel = "Label3";
inline constexpr const char* kFavoritesLabelCaption = "Create Favorites category in MLCAD";
inline constexpr Rect kFavoritesLabelPlace = {16, 10, 206, 17};

// The check box for an inventory file's extra lots, below the separator
// under the selected file, unchecked at start and after Reset.
inline constexpr const char* kPlaceExtras = "CheckBox1";
inline constexpr const char* kPlaceExtrasCaption = "Place the extra pieces too";
inline constexpr Rect kPlaceExtrasPlace = {248, 285, 185, 17};

// The selected-file row and the two separator lines (65 underscores in an
// 8-pixel font).
inline constexpr const char* kSelectedLabel = "Label5";
inline constexpr const char* kSelectedLabelCaption = "Selected file :   ";
inline constexpr Rect kSelectedLabelPlace = {248, 248, 80, 17};
inline constexpr const char* kSelectedDisplay = "Edit5";
inline constexpr Rect kSelectedDisplayPlace = {328, 246, 305, 21};
struct SeparatorDesign {
  const char* name;
  int top;
};
inline constexpr SeparatorDesign kSeparators[] = {{"Label2", 272}, {"Label1", 464}};
inline constexpr int kSeparatorLeft = 240, kSeparatorWidth = 390, kSeparatorHeight = 13, kSeparatorLength = 65;

// The browser column's controls and the option buttons the windows read, by
// design name.
inline constexpr const char* kDriveSelectorName = "DriveComboBox1";
inline constexpr const char* kFolderListName = "DirectoryListBox1";
inline constexpr const char* kFileListName = "FileListBox1";
inline constexpr const char* kFavoritesYes = "RadioButton12";
inline constexpr const char* kFavoritesNo = "RadioButton13";
inline constexpr const char* kMorePieces = "RadioButton9";
inline constexpr const char* kGrayPieces = "RadioButton11";

// Two controls the design lacks. The tray layout's check box stands in the
// gap below the first separator, right of the extras', and the preview of the model takes the
// room a taller window gives below the buttons (main_resize.h): at the
// design's size it has none.
inline constexpr const char* kTrayCheckBox = "CheckBox2";
inline constexpr const char* kTrayCheckBoxCaption = "Lay out as a sorted tray";
inline constexpr Rect kTrayCheckBoxPlace = {440, 285, 193, 17};
inline constexpr const char* kPreviewName = "Image1";
inline constexpr Rect kPreviewPlace = {240, 519, 393, 0};
// The size the preview is drawn at; the windows scale it to their panel.
inline constexpr int kPreviewWidth = 800, kPreviewHeight = 600;

// The status line below the design's controls: what the last command did.
inline constexpr const char* kStatusLine = "Label90";
inline constexpr int kStatusLineHeight = 22;
inline constexpr Rect kStatusLinePlace = {8, kMainClientHeight + 2, kMainClientWidth - 16, 17};

// The command grid, each button 121 by 25, in the design's order; enabled:
// the state before the start-up control step.
struct ButtonDesign {
  const char* name;
  const char* caption;
  int left;
  int top;
  bool enabled;
};
inline constexpr int kButtonWidth = 121, kButtonHeight = 25;
inline constexpr ButtonDesign kButtons[] = {
    {"Button14", "View *.htm", 240, 304, true}, {"Button1", "View *.ldr", 376, 304, true},
    {"Button8", "View *.lxf", 512, 304, true},  {"Button2", "Select htm", 240, 336, true},
    {"Button6", "Select ldr", 376, 336, false}, {"Button9", "Select lxf", 512, 336, false},
    {"Button12", "Load htm", 240, 368, false},  {"Button5", "Load ldr ", 376, 368, false},
    {"Button7", "Load lxf ", 512, 368, false},  {"Button15", "Convert htm --> ldr", 240, 400, true},
    {"Button10", "Run MLCAD", 376, 400, true},  {"Button11", "Run LDD", 512, 400, true},
    {"Button13", "Report", 240, 432, false},    {"Button19", "Run SR 3D Builder", 376, 432, true},
    {"Button16", "Run LDView", 512, 432, true}, {"Button3", "Reset", 240, 488, true},
    {"Button4", "End", 376, 488, true},         {"Button18", "Set Preferences", 512, 488, true},
};

// The other radio button of the pair that holds control; empty for a
// control that is no radio button. Selecting one deselects the other.
constexpr std::string_view RadioPartner(std::string_view control) {
  for (const AxisDesign& axis : kAxes) {
    if (control == axis.increment) return axis.random;
    if (control == axis.random) return axis.increment;
  }
  for (const OptionGroupDesign& group : kOptionGroups) {
    if (control == group.first.name) return group.second.name;
    if (control == group.second.name) return group.first.name;
  }
  return {};
}

// The menu bar: a separator item, then Language and Info.
struct MenuItemDesign {
  const char* name;
  const char* caption;
};
inline constexpr MenuItemDesign kLanguageMenu = {"Language1", "Language"};
inline constexpr MenuItemDesign kEnglishItem = {"English1", "English"};
inline constexpr MenuItemDesign kItalianItem = {"Italian1", "Italian"};
inline constexpr MenuItemDesign kInfoMenu = {"Info1", "Info"};
inline constexpr MenuItemDesign kHelpItem = {"Help1", "Help"};
inline constexpr MenuItemDesign kAboutItem = {"About1", "About"};

}  // namespace quarvel::window_logic
