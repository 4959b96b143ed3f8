// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, built from the design tables, and the view
// operations the window's logic calls.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <iterator>

#include "caption_setter.h"
#include "design_scale_qt.h"
#include "info_windows.h"
#include "keyboard_habits.h"
#include "picture_panel.h"
#include "preferences_window.h"
#include "qt_text.h"
#include "screen_fit.h"
#include "stretching_client.h"
#include "toolkit_language.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_resize.h"
#include "window_logic/mnemonics.h"

namespace quarvel::ui {
namespace {

using namespace window_logic;

// The dropped entries that are local files; anything else makes the drop
// hold more than one thing, which selects nothing.
std::vector<std::string> LocalFiles(const QList<QUrl>& urls) {
  // An entry that is not a local file still adds an empty string, so the count matches what was
  // dropped: one file and one web link give two entries, not a single usable path.
  std::vector<std::string> paths;
  for (const QUrl& url : urls) paths.push_back(url.isLocalFile() ? PathBytes(url.toLocalFile()) : std::string());
  return paths;
}

// The object name set here is the key by which Control finds the widget or action later, so it has
// to match the design table's spelling. Returning the pointer with its own type lets callers
// create, name and place in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const Rect& place) {
  auto* box = Named(new QGroupBox(parent), name);
  Place(box, place);
  return box;
}

// Qt makes radio buttons exclusive among those with the same parent, so the box as parent keeps
// each pair independent of the others. It also makes the place count from the box's corner, not
// the client's.
QRadioButton* RadioButton(QGroupBox* box, const char* name, const char* caption, const Rect& place) {
  auto* button = Named(new QRadioButton(caption, box), name);
  Place(button, place);
  return button;
}

// A disabled edit box that only shows a value.
QLineEdit* Display(QWidget* parent, const char* name, const Rect& place, const QString& text) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  Place(edit, place);
  edit->setEnabled(false);
  return edit;
}

// The pointer is null until AttachWindows has run; the menu item then does nothing.
void ShowWindow(QWidget* window) {
  if (window != nullptr) ShowInsideScreen(*window);
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The logic receives this window as its view before browser_, scale_ and the controls exist,
// because members are built in the order they are declared. The view operations work only once the
// Build calls are done, which is why the start-up sequence comes near the end of this constructor.
MainWindow::MainWindow(AppState& state, ShellOpener& shell, UserDialogs& dialogs)
    : shell_(shell), dialogs_(dialogs), logic_(state, *this) {
  setObjectName("Form1");
  // Must come before the Build calls: they turn design pixels into window pixels through scale_.
  scale_ = DesignScaleOf(*this);
  setWindowTitle(kMainTitle);
  BuildMenu();
  // A screen too small for the design scrolls the client instead of
  // hiding buttons beyond its edge.
  auto* scroller = Named(new QScrollArea(this), "ClientScroller");
  scroller->setFrameShape(QFrame::NoFrame);
  // Lets the scroll area enlarge the client with the window. Without it the client would keep its
  // own size however far the window is stretched.
  scroller->setWidgetResizable(true);
  auto* client = new StretchingClient(scroller, scale_);
  BuildBrowser(client);
  BuildAxes(client);
  BuildOptions(client);
  BuildButtons(client);
  preview_ = Named(new PicturePanel(client), kPreviewName);
  Place(preview_, scale_.Place(kPreviewPlace));
  // Has to follow the placing of the last control and come before setWidget, since from then on
  // the scroll area may resize the client. A control added to the client belongs above this line.
  client->RememberDesignPlaces();
  scroller->setWidget(client);
  setCentralWidget(scroller);
  statusBar()->addWidget(Named(new QLabel(statusBar()), kStatusLine), 1);
  // Looks up the controls by name, so they must all exist by now. It comes before the start-up
  // sequence so that bars and options moved by that sequence already reach their handlers.
  ConnectHandlers();
  // Needs the menu and status bars in place, because their size hints are part of the height.
  FitDesignToScreen();
  setAcceptDrops(true);
  // Escape is left without effect here, since closing this window ends the whole program.
  InstallKeyboardHabits(this, EscapeCloses::No);
  // The first start-up sequence runs before the window shows, all but the
  // parts list, which is read once it does.
  logic_.Start(IndexLoad::Pending);
  // Listed once: in the folder the last run left, else the current one.
  if (browser_.Folder().empty()) logic_.RunGuarded([this] { browser_.Start("."); });
}

// The design's size, or the screen's where that is smaller, is both the
// first size and the smallest; the design's place moves in as far as the
// window needs to lie on the screen.
void MainWindow::FitDesignToScreen() {
  const int width = scale_.X(kMainClientWidth);
  const int height = menuBar()->sizeHint().height() + scale_.Y(kMainClientHeight) + statusBar()->sizeHint().height();
  const QScreen* shown_on = screen();
  // With no screen to measure against, the design's size and place are taken unchanged.
  if (shown_on == nullptr) {
    setMinimumSize(width, height);
    resize(width, height);
    move(kMainLeft, kMainTop);
    return;
  }
  // The title bar and border take room too; move() places the frame.
  winId();
  // The winId() call above makes the native window exist before its frame is measured, although
  // nothing is shown yet.
  const QMargins frame = FrameAround(*this);
  const QRect room = shown_on->availableGeometry();
  const int frame_width = frame.left() + frame.right(), frame_height = frame.top() + frame.bottom();
  // The size set on a window excludes its frame, so the frame is taken off the room first: a room
  // 600 high with 40 of frame leaves 560 for the content.
  const QSize size(CappedExtent(width, room.width() - frame_width), CappedExtent(height, room.height() - frame_height));
  setMinimumSize(size);
  resize(size);
  // QRect::right() is the last pixel inside, hence the + 1. In a room from 0 to 1919, a window 800
  // wide with 16 of frame can start at 1104 at most, so a design place of 1200 would become 1104.
  // The outer max wins when the window is larger than the room, keeping its top left corner
  // visible.
  move(std::max(room.left(), std::min(kMainLeft, room.right() + 1 - size.width() - frame_width)),
       std::max(room.top(), std::min(kMainTop, room.bottom() + 1 - size.height() - frame_height)));
}

// These windows are made after the main one, so they cannot be constructor arguments. Each pointer
// may be null, and none is owned here. Preferences is handed over as its logic; Help and About go
// both to the logic and to the menu handlers.
void MainWindow::AttachWindows(PreferencesWindow* preferences, HelpWindow* help, AboutWindow* about) {
  logic_.AttachPreferences(preferences != nullptr ? &preferences->Logic() : nullptr);
  logic_.AttachInfoWindows(help, about);
  help_window_ = help;
  about_window_ = about;
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QAction* separator = bar->addSeparator();
  separator->setObjectName("N1");
  auto add_menu = [bar](const MenuItemDesign& menu) {
    return Named(bar->addMenu(Utf8(DesignCaption(CaptionWindow::Main, menu.name, menu.caption))), menu.name);
  };
  QMenu* language = add_menu(kLanguageMenu);
  for (const MenuItemDesign& item : {kEnglishItem, kItalianItem}) {
    QAction* action = Named(language->addAction(item.caption), item.name);
    action->setCheckable(true);
    // English starts out marked. No action group ties the two items together: a click toggles only
    // the clicked one, and Qt leaves the other as it was, so both marks have to be set through
    // SetChecked.
    action->setChecked(item.name == kEnglishItem.name);
  }
  QMenu* info = add_menu(kInfoMenu);
  Named(info->addAction(kHelpItem.caption), kHelpItem.name);
  Named(info->addAction(kAboutItem.caption), kAboutItem.name);
}

void MainWindow::BuildBrowser(QWidget* client) {
  // browser_ reaches these three lists through the BrowserView operations further down, while
  // their signals go back to it from ConnectHandlers.
  drives_ = Named(new DriveComboBox(client), kDriveSelectorName);
  Place(drives_, scale_.Place(kDriveSelector));
  folders_ = Named(new DirectoryListBox(client), kFolderListName);
  Place(folders_, scale_.Place(kFolderList));
  files_ = Named(new FileListBox(client), kFileListName);
  Place(files_, scale_.Place(kFileList));
}

// Built in passes, group boxes, mode buttons, step bars, step displays, so
// that the controls stand in the design's order, which the keyboard focus
// follows.
void MainWindow::BuildAxes(QWidget* client) {
  std::array<QGroupBox*, std::size(kAxes)> boxes;
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    boxes[i] =
        GroupBox(client, kAxes[i].box, scale_.Place({kAxisBoxLeft, kAxes[i].box_top, kAxisBoxWidth, kAxisBoxHeight}));
  }
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    const AxisDesign& design = kAxes[i];
    // Both places count from the box's corner, so one pair of constants serves every axis.
    RadioButton(boxes[i], design.increment, design.increment_caption, scale_.Place(kIncrementButton));
    RadioButton(boxes[i], design.random, design.random_caption, scale_.Place(kRandomButton));
  }
  for (const AxisDesign& design : kAxes) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, client), design.step);
    Place(bar, scale_.Place({kStepLeft, design.step_top, kStepWidth, kStepHeight}));
    // Both ends can be reached, and Qt clamps later values into this range, so SetScrollPosition
    // cannot push a bar past it.
    bar->setRange(0, kStepMaximum);
    bar->setSingleStep(kStepLine);
    bar->setPageStep(kStepPage);
  }
  for (const AxisDesign& design : kAxes) {
    Display(client, design.step_display,
            scale_.Place({kStepDisplayLeft, design.step_display_top, kStepDisplayWidth, kDisplayHeight}), "");
  }
}

void MainWindow::BuildOptions(QWidget* client) {
  std::array<QGroupBox*, std::size(kOptionGroups)> boxes;
  for (std::size_t i = 0; i < std::size(kOptionGroups); ++i) {
    boxes[i] = GroupBox(client, kOptionGroups[i].box,
                        scale_.Place({kOptionBoxLeft, kOptionGroups[i].top, kOptionBoxWidth, kOptionBoxHeight}));
  }
  // The label belongs to the last option group and its place counts from that box. Adding a group
  // at the end of the table would move the label into the new one.
  Place(Named(new QLabel(kFavoritesLabelCaption, boxes.back()), kFavoritesLabel), scale_.Place(kFavoritesLabelPlace));
  for (std::size_t i = 0; i < std::size(kOptionGroups); ++i) {
    for (const RadioDesign& design : {kOptionGroups[i].first, kOptionGroups[i].second}) {
      RadioButton(boxes[i], design.name, design.caption, scale_.Place(design.place));
    }
  }
  Place(Named(new QCheckBox(kPlaceExtrasCaption, client), kPlaceExtras), scale_.Place(kPlaceExtrasPlace));
  Place(Named(new QLabel(kSelectedLabelCaption, client), kSelectedLabel), scale_.Place(kSelectedLabelPlace));
  Display(client, kSelectedDisplay, scale_.Place(kSelectedDisplayPlace), "");
  for (const SeparatorDesign& separator : kSeparators) {
    auto* label = Named(new QLabel(QString(kSeparatorLength, '_'), client), separator.name);
    QFont font = label->font();
    // Set in pixels from the scale, so that the row of underscores grows with the rest of the
    // design.
    font.setPixelSize(scale_.Y(8));
    label->setFont(font);
    Place(label, scale_.Place({kSeparatorLeft, separator.top, kSeparatorWidth, kSeparatorHeight}));
  }
  Place(Named(new QCheckBox(Utf8(DesignCaption(CaptionWindow::Main, kTrayCheckBox, kTrayCheckBoxCaption)), client),
              kTrayCheckBox),
        scale_.Place(kTrayCheckBoxPlace));
}

void MainWindow::BuildButtons(QWidget* client) {
  for (const ButtonDesign& design : kButtons) {
    auto* button = Named(new QPushButton(Utf8(DesignCaption(CaptionWindow::Main, design.name, design.caption)), client),
                         design.name);
    Place(button, scale_.Place({design.left, design.top, kButtonWidth, kButtonHeight}));
    button->setEnabled(design.enabled);
    button->setAutoDefault(false);
  }
}

void MainWindow::ConnectHandlers() {
  // The inner lambda here and in the next two handlers captures by reference, so RunGuarded has to
  // call it before returning and must not keep it for later.
  connect(drives_, &DriveComboBox::Chosen, this,
          [this](const QString& drive) { logic_.RunGuarded([&] { browser_.ChooseDrive(PathBytes(drive)); }); });
  connect(folders_, &DirectoryListBox::Clicked, this,
          [this](int row, std::int64_t time_ms) { logic_.RunGuarded([&] { browser_.ClickFolder(row, time_ms); }); });
  // Click and activation both carry their time, and the activation also the system's double-click
  // interval, so that the browser can relate one to the other.
  connect(folders_, &DirectoryListBox::Activated, this, [this](int row, std::int64_t time_ms) {
    logic_.RunGuarded([&] { browser_.ActivateFolder(row, time_ms, QApplication::doubleClickInterval()); });
  });
  connect(files_, &FileListBox::RowSelected, this, [this](int row) { browser_.SelectFileRow(row); });
  connect(files_, &QListWidget::itemActivated, this, [this] { logic_.OnFileActivated(); });

  // Each step display mirrors its bar, whether the user or the code moved it.
  for (const AxisDesign& design : kAxes) {
    const char* name = design.step;
    // Qt emits valueChanged only for a real change: setting a bar to the position it already holds
    // does not run the handler, and the display keeps its text.
    connect(Control<QScrollBar>(name), &QScrollBar::valueChanged, this, [this, name] { logic_.OnStepChanged(name); });
  }
  for (const ButtonDesign& design : kButtons) {
    const char* name = design.name;
    // A name that matches no button gives connect a null sender; Qt then only prints a warning and
    // the button stays without a handler.
    connect(Control<QPushButton>(name), &QPushButton::clicked, this, [this, name] { logic_.Click(name); });
  }
  // toggled is emitted for both directions and also when code sets the button, so restoring a
  // choice runs this too. The check drops the signal sent when the other button of the pair takes
  // over.
  connect(Control<QRadioButton>(kFavoritesYes), &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) logic_.OnFavoritesYesSelected();
  });
  // triggered, unlike toggled, is not emitted by setChecked, so marking an item from code does not
  // choose the language again.
  connect(Control<QAction>(kEnglishItem.name), &QAction::triggered, this,
          [this] { logic_.ChooseLanguage(Language::English); });
  connect(Control<QAction>(kItalianItem.name), &QAction::triggered, this,
          [this] { logic_.ChooseLanguage(Language::Italian); });
  // The pointer is read at the time of the click, so windows attached after this connection are
  // found.
  connect(Control<QAction>(kHelpItem.name), &QAction::triggered, this, [this] { ShowWindow(help_window_); });
  connect(Control<QAction>(kAboutItem.name), &QAction::triggered, this, [this] { ShowWindow(about_window_); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Stands before the early return because it applies to later shows as well, not just the first.
  FitOnceFramed(*this);
  if (shown_before_) return;
  // Set before the timer is queued, so a second show that arrives first cannot queue the reading
  // twice.
  shown_before_ = true;
  // After this show is drawn; a Convert pressed sooner reads the list itself.
  QTimer::singleShot(0, this, [this] {
    // Completes what Start left out when it was given IndexLoad::Pending.
    logic_.LoadPendingPartsIndex();
    drives_->ListDrives();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A conversion that holds the thread finishes first.
  if (busy_) {
    // KeepPainting holds back clicks and keys but lets window system events through, so a close
    // request can arrive in the middle of a run. Ignoring it leaves the window open, and the
    // request is not repeated afterwards.
    event->ignore();
    return;
  }
  // Closing the main window ends the program at once; the other windows go
  // with it without running their close handlers.
  logic_.OnClosing();
  event->accept();
  // Only tells the event loop to return. Control still comes back to the caller, and the
  // destructors run later.
  QCoreApplication::exit(0);
}

void MainWindow::ShowDrive(const std::string& drive) { drives_->SetDrive(PathText(drive)); }

void MainWindow::ShowFolderRows(const std::vector<window_logic::FolderRow>& rows, int current_row) {
  folders_->ShowRows(rows, current_row);
}

void MainWindow::ShowFileRows(const std::vector<std::string>& names) { files_->ShowNames(names); }

// The browser's order to the list; the RowSelected signal goes the other way, to the browser's own
// SelectFileRow.
void MainWindow::SelectFileRow(int row) { files_->SelectRow(row); }

// The name must belong to a widget, as the result of the lookup is used unchecked. Menu items are
// actions, not widgets, and cannot be reached this way.
void MainWindow::SetEnabled(std::string_view control, bool enabled) { Control<QWidget>(control)->setEnabled(enabled); }

// Menu items and buttons share one set of names, so the action is looked for first. Anything else
// must be a button, because the second lookup is not checked.
bool MainWindow::Checked(std::string_view control) const {
  if (auto* action = Control<QAction>(control)) return action->isChecked();
  return Control<QAbstractButton>(control)->isChecked();
}

void MainWindow::SetChecked(std::string_view control, bool checked) {
  if (auto* action = Control<QAction>(control)) {
    action->setChecked(checked);
  } else {
    // Qt refuses to clear the checked radio button of a pair. To switch it off, check its partner
    // instead.
    Control<QAbstractButton>(control)->setChecked(checked);
  }
}

int MainWindow::ScrollPosition(std::string_view control) const { return Control<QScrollBar>(control)->value(); }

// A new position emits valueChanged, so the step display follows just as when the user drags the
// bar.
void MainWindow::SetScrollPosition(std::string_view control, int position) {
  Control<QScrollBar>(control)->setValue(position);
}

void MainWindow::SetCaption(std::string_view control, const std::string& caption) {
  ApplyCaption(this, control, Utf8(caption));
}

// Qt gives no focus to a disabled widget, so a control has to be enabled first.
void MainWindow::FocusControl(std::string_view control) { Control<QWidget>(control)->setFocus(Qt::OtherFocusReason); }

void MainWindow::SetDisplayText(std::string_view control, const std::string& text) {
  auto* display = Control<QLineEdit>(control);
  display->setText(PathText(text));
  // A long path shows its end, the file's name; the whole of it on hovering.
  display->setCursorPosition(int(display->text().size()));
  // An empty text also clears the tip, so no old path is left behind on hovering.
  display->setToolTip(display->text());
}

void MainWindow::SetFileMask(const std::string& mask) { browser_.SetMask(mask); }

void MainWindow::ShowPicture(const Picture& picture) { preview_->Show(picture); }
// The ui:: is needed: without it the name would mean this member, which would call itself without
// end.
void MainWindow::UseToolkitLanguage(window_logic::Language language) { (void)ui::UseToolkitLanguage(language); }

std::string MainWindow::SelectedFilePath() const { return browser_.SelectedPath(); }

bool MainWindow::SelectListedFile(const std::string& name) { return browser_.SelectFile(name); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers a drop only if the entering drag was accepted, so this applies the same test as
  // dropEvent.
  if (!DroppedFile(LocalFiles(event->mimeData()->urls())).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = DroppedFile(LocalFiles(event->mimeData()->urls()));
  if (path.empty()) return;
  event->acceptProposedAction();
  logic_.SelectGivenFile(path);
}

std::string MainWindow::CurrentFolder() const { return browser_.Folder(); }

void MainWindow::ShowFolder(const std::string& folder) { browser_.ShowFolder(folder); }

// saveGeometry returns binary data; Base64 turns it into plain text that can be kept as a string.
std::string MainWindow::WindowPlacement() const { return saveGeometry().toBase64().toStdString(); }

// A place remembered at a smaller scale or on another screen may no
// longer fit.
void MainWindow::RestoreWindowPlacement(const std::string& placement) {
  // Empty or malformed data makes restoreGeometry fail without moving anything, so the window
  // keeps its present place and is still fitted to the screen.
  restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(placement)));
  FitIntoScreen(*this);
}

void MainWindow::RefreshFileList() { browser_.Refresh(); }

void MainWindow::SetStatusText(const std::string& text) { Control<QLabel>(kStatusLine)->setText(PathText(text)); }

ShellResult MainWindow::OpenWithShell(const std::string& target) { return shell_.Open(target); }

ShellResult MainWindow::StartProgram(const std::string& program, const std::string& argument,
                                     const std::string& folder) {
  return shell_.Start(program, argument, folder);
}

bool MainWindow::AskReplace(const std::string& title, const std::string& message, const std::string& replace,
                            const std::string& cancel) {
  // Passing this window as the parent ties the question to it.
  return dialogs_.AskReplace(this, Utf8(title), MessageText(message), Utf8(replace), Utf8(cancel));
}

void MainWindow::ShowError(const std::string& title, const std::string& message) {
  dialogs_.ShowError(this, Utf8(title), MessageText(message));
}

void MainWindow::ShowWarning(const std::string& title, const std::string& message) {
  dialogs_.ShowWarning(this, Utf8(title), MessageText(message));
}

}  // namespace quarvel::ui
