// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window's rows, built from the design table, and the view
// operations its logic calls.
#include "preferences_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <iterator>

#include "app/settings_table.h"
#include "caption_setter.h"
#include "change_dialog.h"
#include "design_scale_qt.h"
#include "keyboard_habits.h"
#include "main_window.h"
#include "qt_text.h"
#include "screen_fit.h"
#include "stretching_client.h"
#include "window_logic/mnemonics.h"
#include "window_logic/preferences_layout.h"

namespace quarvel::ui {

using namespace window_logic;

// A window of its own, without a Qt parent. It keeps references to the main window and its logic,
// so the main window must outlive it.
PreferencesWindow::PreferencesWindow(MainWindow& main_window)
    : QWidget(nullptr, Qt::Window), main_(main_window), logic_(main_window.Logic(), *this) {
  setObjectName("Form2");
  const DesignScale scale = DesignScaleOf(*this);
  setWindowTitle(kPreferencesTitle);
  // CustomizeWindowHint drops the default title bar, so only the parts listed here appear; there
  // is no minimize button among them.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // Resizable as the main window is: a screen too small for the design
  // scrolls the rows instead of hiding Save Changes beyond its edge.
  const QSize design(scale.X(kPreferencesClientWidth), scale.Y(kPreferencesClientHeight));
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName("ClientScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  auto* client = new StretchingClient(scroller, design, PreferencesAnchor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);
  resize(design);
  setMinimumSize(SmallestOnScreen(*this, design));
  move(kPreferencesLeft, kPreferencesTop);
  InstallKeyboardHabits(this, EscapeCloses::Yes);

  // The two tables are matched by index alone: row i of one describes row i of the other. They
  // need the same order, and kPreferencesRows needs at least as many rows, or names would be read
  // past its end.
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    const SettingRow& setting = kSettingRows[i];
    const PreferencesRowDesign& names = kPreferencesRows[i];
    const int top = kFirstRowTop + kRowPitch * int(i);
    auto* label = new QLabel(
        QString::fromStdString(DesignCaption(CaptionWindow::Preferences, names.label, setting.label)), client);
    label->setObjectName(names.label);
    Place(label, scale.Place({kRowLabelLeft, top + kRowLabelDrop, kRowLabelWidth, kRowLabelHeight}));
    auto* display = new QLineEdit(client);
    display->setObjectName(names.display);
    Place(display, scale.Place({kRowDisplayLeft, top, kRowDisplayWidth, kRowDisplayHeight}));
    // The label's key leads to its row; the Change buttons share one caption.
    label->setBuddy(display);
    // A row without a file filter has no file to pick, so its button carries the Save caption
    // instead of Change.
    auto* button = new QPushButton(
        QString::fromStdString(DesignCaption(CaptionWindow::Preferences, names.button,
                                             setting.filter == nullptr ? kSaveCaption : kChangeCaption)),
        client);
    button->setObjectName(names.button);
    // The button's top and height come from RowButton, not from the row's top as for the label and
    // the display, so moving a row means checking both.
    Place(button, scale.Place({kRowButtonLeft, RowButton(i).top, kRowButtonWidth, RowButton(i).height}));
    button->setAutoDefault(false);
    const char* name = names.button;
    // One handler serves all the rows; the captured name tells the logic which button was pressed.
    connect(button, &QPushButton::clicked, this, [this, name] { logic_.Click(name); });
  }
  // Comes after the last row is placed and before the scroll area takes over the client's size.
  client->RememberDesignPlaces();
  scroller->setWidget(client);
}

void PreferencesWindow::Show() { ShowInsideScreen(*this); }

void PreferencesWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, QString::fromStdString(caption));
}

// The name must be that of an edit box, since the lookup is not checked. Text leaves through
// PathBytes and enters through PathText in SetDisplayText.
std::string PreferencesWindow::DisplayText(std::string_view control) const {
  return PathBytes(findChild<QLineEdit*>(QString::fromUtf8(control.data(), qsizetype(control.size())))->text());
}

void PreferencesWindow::SetDisplayText(std::string_view control, const std::string& text) {
  findChild<QLineEdit*>(QString::fromUtf8(control.data(), qsizetype(control.size())))->setText(PathText(text));
}

std::string PreferencesWindow::ChooseFile(const std::string& design_filter, const std::string& design_folder,
                                          const std::string& configured, const std::string& remembered) {
  return PathBytes(main_.Dialogs().GetOpenFileName(
      this, ChangeDialogFilter(QString::fromStdString(design_filter), main_.Logic().ActiveLanguage()),
      ChangeDialogFolder(PathText(design_folder), PathText(configured)), PathText(remembered)));
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
  // The logic may refuse, and the window then stays open. Escape arrives here too, through
  // close(). An accepted close only hides the window, so Show can bring it back with its contents.
  if (logic_.CloseRequested()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace quarvel::ui
