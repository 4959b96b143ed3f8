// SPDX-License-Identifier: GPL-3.0-or-later
// The Help and About windows' design: their places, the Help window's page
// and the About window's rows of labels, in the design's client pixels.
#pragma once

#include <string>

#include "app/program_identity.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"

namespace quarvel::window_logic {

struct InfoWindowDesign {
  const char* name;
  const char* title;
  Rect window;  // screen place and client size
};
// The Help window shows the help page inside the program: larger than the
// design's window of two links, and resizable.
inline constexpr InfoWindowDesign kHelpWindow = {"Form3", "Help", {300, 120, 660, 500}};
// The About window is taller than the design's 173 pixels by the licence line.
inline constexpr InfoWindowDesign kAboutWindow = {"Form4", "About", {445, 445, 298, 230}};

// The help page's view fills the window but for a margin, at every size:
// it scrolls itself, so a window smaller than the design shrinks it rather
// than showing scroll bars of its own beside the page's.
inline constexpr const char* kHelpPageName = "HelpPage";
inline constexpr int kHelpPageMargin = 8;
inline constexpr Anchor kHelpPageAnchor = {0, 0, 100, 100};

// The About window's rows: a caption at the left, its value beside it.
enum class AboutValue { Author, Version, Contact, WebSite };
struct AboutRowDesign {
  const char* caption_name;
  const char* caption;
  const char* value_name;
  AboutValue value;
  int top;
};
inline constexpr AboutRowDesign kAboutRows[] = {
    {"Label6", "By", "Label3", AboutValue::Author, 24},
    {"Label7", "Version", "Label8", AboutValue::Version, 64},
    {"Label1", "Contact: ", "Label2", AboutValue::Contact, 104},
    {"Label4", "Web Site:", "Label5", AboutValue::WebSite, 144},
};
// What a value shows, and what a click on it opens (empty for plain text).
struct AboutText {
  std::string shown, opened;
};
inline AboutText AboutValueText(AboutValue value) {
  switch (value) {
    case AboutValue::Author: return {kAuthorName, {}};
    case AboutValue::Version: return {kProgramVersion, {}};
    case AboutValue::Contact: return {kContactAddress, std::string("mailto:") + kContactAddress};
    case AboutValue::WebSite: return {kWebSite, kWebSite};
  }
  return {};
}
inline constexpr int kAboutCaptionLeft = 24, kAboutCaptionWidth = 62;
inline constexpr int kAboutValueLeft = 88, kAboutValueWidth = 200, kAboutRowHeight = 17;

// The licence, below the rows, wrapped over as many lines as it needs.
inline constexpr const char* kLicenceLabel = "Label9";
inline constexpr const char* kLicenceLine = "Licensed under the GNU General Public License, version 3 or later.";
inline constexpr Rect kLicencePlace = {24, 176, 262, 46};

}  // namespace quarvel::window_logic
