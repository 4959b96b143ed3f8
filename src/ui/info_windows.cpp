// SPDX-License-Identifier: GPL-3.0-or-later
// The Help window's page and the About window's layout.
#include "info_windows.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>
#include <string>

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
  // Measured from the window's own font, so a font set on the window after this would not change
  // the size.
  const window_logic::DesignScale scale = DesignScaleOf(*window);
  window->setFixedSize(scale.X(design.window.width), scale.Y(design.window.height));
  window->move(design.window.left, design.window.top);
  InstallKeyboardHabits(window, EscapeCloses::Yes);
  return scale;
}

// Expects a place already scaled. The object name is what finds the label again by its design
// name, and the label is returned so that a call can be chained to it.
QLabel* PlaceLabel(QLabel* label, const char* name, const window_logic::Rect& place) {
  label->setObjectName(name);
  Place(label, place);
  return label;
}

}  // namespace

using namespace window_logic;

// The window has no parent widget, so nothing in Qt's ownership deletes it. The link handler keeps
// a reference to the shell, which must therefore outlive the window. Unlike the About window, this
// one can be resized.
HelpWindow::HelpWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window), page_(new QTextBrowser(this)) {
  setObjectName(kHelpWindow.name);
  setWindowTitle(kHelpWindow.title);
  const DesignScale scale = DesignScaleOf(*this);
  resize(scale.X(kHelpWindow.window.width), scale.Y(kHelpWindow.window.height));
  move(kHelpWindow.window.left, kHelpWindow.window.top);
  InstallKeyboardHabits(this, EscapeCloses::Yes);
  page_->setObjectName(kHelpPageName);
  // Stops the browser from following links itself; anchorClicked is still raised, and the handler
  // below decides where each link goes.
  page_->setOpenLinks(false);
  connect(page_, &QTextBrowser::anchorClicked, this, [this, &shell](const QUrl& link) {
    if (link.isLocalFile() || link.isRelative()) {
      // A relative link is resolved against the page now shown: from /help/a.html, a link to
      // b.html loads /help/b.html.
      page_->setSource(page_->source().resolved(link));
    } else {
      (void)shell.Open(link.toString().toStdString());  // this window has no error box
    }
  });
  auto* layout = new QVBoxLayout(this);
  const int margin = scale.X(kHelpPageMargin);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->addWidget(page_);
}

void HelpWindow::ShowPage(const std::string& path) {
  // Only noted here; a hidden window loads it in showEvent. A second call before then replaces the
  // first, so just the last page is ever loaded.
  pending_page_ = QUrl::fromLocalFile(QString::fromStdString(path));
  if (isVisible()) LoadPendingPage();
}

void HelpWindow::ShowText(const std::string& text) {
  // Without this, a page still waiting would replace the text when the window is next shown.
  pending_page_.clear();
  page_->setPlainText(QString::fromStdString(text));
}

void HelpWindow::showEvent(QShowEvent* event) {
  LoadPendingPage();
  QWidget::showEvent(event);
}

void HelpWindow::LoadPendingPage() {
  // Nothing waits when the window is shown again, so it keeps the page the user last reached, or
  // the text from ShowText.
  if (pending_page_.isEmpty()) return;
  page_->setSource(pending_page_);
  pending_page_.clear();
}

AboutWindow::AboutWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  const DesignScale scale = SetUpInfoWindow(this, kAboutWindow);
  // Captions at the left, values beside them; plain values in black, links
  // in the link label's blue.
  for (const AboutRowDesign& row : kAboutRows) {
    PlaceLabel(new QLabel(row.caption, this), row.caption_name,
               scale.Place({kAboutCaptionLeft, row.top, kAboutCaptionWidth, kAboutRowHeight}));
    // An empty opened part marks a plain value; any other value becomes a link label that gets the
    // shell and what to open.
    const AboutText text = AboutValueText(row.value);
    QLabel* value = text.opened.empty() ? new QLabel(QString::fromStdString(text.shown), this)
                                        : new LinkLabel(text.shown, text.opened, shell, this);
    PlaceLabel(value, row.value_name, scale.Place({kAboutValueLeft, row.top, kAboutValueWidth, kAboutRowHeight}));
    if (text.opened.empty()) {
      // Changed on a copy and set back, so that only this label's text colour differs from the
      // palette it had.
      QPalette colors = value->palette();
      colors.setColor(QPalette::WindowText, Qt::black);
      value->setPalette(colors);
    }
  }
  // Wrapping lets a line wider than its place go on below instead of being cut off at the edge.
  PlaceLabel(new QLabel(kLicenceLine, this), kLicenceLabel, scale.Place(kLicencePlace))->setWordWrap(true);
}

// An empty control name sets the window's title instead of a control's caption.
void HelpWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, QString::fromStdString(caption));
}

void AboutWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, QString::fromStdString(caption));
}

}  // namespace quarvel::ui
