// SPDX-License-Identifier: GPL-3.0-or-later
// The Help and About windows' layouts.
#include "info_windows.h"

#include <QLabel>
#include <string>

#include "app/program_info.h"
#include "caption_setter.h"
#include "design_scale_qt.h"
#include "keyboard_habits.h"
#include "link_label.h"
#include "window_logic/info_layout.h"

namespace quarvel::ui {
namespace {

// Both are fixed-size windows that Escape closes; the design's place on
// the screen stays, its size follows the font.
// Returns the design's scale in the window's font.
window_logic::DesignScale SetUpInfoWindow(QWidget* window, const window_logic::InfoWindowDesign& design) {
  window->setObjectName(design.name);
  window->setWindowTitle(design.title);
  // The scale is taken before any size is set: the window is sized by it here, and the caller
  // places its labels with the returned value.
  const window_logic::DesignScale scale = DesignScaleOf(*window);
  window->setFixedSize(scale.X(design.window.width), scale.Y(design.window.height));
  window->move(design.window.left, design.window.top);
  InstallKeyboardHabits(window, EscapeCloses::Yes);
  return scale;
}

// Returns the label so that a caller can go on setting it up, as the licence line does with its
// word wrap. The label has its parent already, so the window owns it.
QLabel* PlaceLabel(QLabel* label, const char* name, const window_logic::Rect& place) {
  label->setObjectName(name);
  Place(label, place);
  return label;
}

}  // namespace

using namespace window_logic;

// The labels keep a reference to shell, so shell must outlive this window, which deletes them as
// their Qt parent.
HelpWindow::HelpWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  const DesignScale scale = SetUpInfoWindow(this, kHelpWindow);
  const std::string english = EnglishHelpPage(), italian = ItalianHelpPage();
  PlaceLabel(new LinkLabel(english, english, shell, this), kEnglishHelpLabel, scale.Place(kEnglishHelpPlace));
  PlaceLabel(new LinkLabel(italian, italian, shell, this), kItalianHelpLabel, scale.Place(kItalianHelpPlace));
}

// One pass over kAboutRows makes the caption and the value of a row together; both take row.top,
// which keeps them on one line.
AboutWindow::AboutWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  const DesignScale scale = SetUpInfoWindow(this, kAboutWindow);
  // Captions at the left, values beside them; plain values in black, links
  // in the link label's blue.
  for (const AboutRowDesign& row : kAboutRows) {
    PlaceLabel(new QLabel(row.caption, this), row.caption_name,
               scale.Place({kAboutCaptionLeft, row.top, kAboutCaptionWidth, kAboutRowHeight}));
    const AboutText text = AboutValueText(row.value);
    // An empty opened marks a value with nothing to open and gives a plain label; otherwise the
    // link label shows one text and may open another.
    QLabel* value = text.opened.empty() ? new QLabel(QString::fromStdString(text.shown), this)
                                        : new LinkLabel(text.shown, text.opened, shell, this);
    PlaceLabel(value, row.value_name, scale.Place({kAboutValueLeft, row.top, kAboutValueWidth, kAboutRowHeight}));
    // The same test as above: a link label has set its own blue while being constructed, and
    // setting black here for every row would overwrite it.
    if (text.opened.empty()) {
      QPalette colors = value->palette();
      colors.setColor(QPalette::WindowText, Qt::black);
      value->setPalette(colors);
    }
  }
  PlaceLabel(new QLabel(kLicenceLine, this), kLicenceLabel, scale.Place(kLicencePlace))->setWordWrap(true);
}

void HelpWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, QString::fromStdString(caption));
}

void AboutWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, QString::fromStdString(caption));
}

}  // namespace quarvel::ui
