// The main window's controls, command table, control reset and language.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <iterator>

#include "app/startup_sequence.h"
#include "captions.h"
#include "convert/errors.h"
#include "info_windows.h"
#include "keyboard_habits.h"
#include "preferences_window.h"
#include "qt_text.h"
#include "window_font.h"

namespace quarvel::ui {
namespace {

constexpr int kClientWidth = 643;
constexpr int kClientHeight = 530;
constexpr const char* kNoFilesMask = "xyz*.xyz";

// The three axes, in the order of MainWindow::axes_, with the design names of
// their controls (not numbered in axis order) and where they sit. Each
// axis's state at start and after Reset is its TPlacementOptions default.
struct AxisDesign {
  TAxisOption TPlacementOptions::*option;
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
constexpr AxisDesign kAxes[] = {
    {&TPlacementOptions::AxisX, "GroupBox1", 8, "RadioButton1", "X - Increment", "RadioButton2", "X - Random",
     "ScrollBar1", 24, "Edit1", 22},
    {&TPlacementOptions::AxisY, "GroupBox3", 48, "RadioButton5", "Y - Increment", "RadioButton6", "Y - Random",
     "ScrollBar3", 64, "Edit3", 64},
    {&TPlacementOptions::AxisZ, "GroupBox2", 88, "RadioButton3", "Z - Increment", "RadioButton4", "Z - Random",
     "ScrollBar2", 104, "Edit2", 102},
};
constexpr std::size_t kAxisY = 1;
constexpr std::size_t kAxisZ = 2;

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, int top, int width, int height) {
  auto* box = Named(new QGroupBox(parent), name);
  box->setGeometry(240, top, width, height);
  return box;
}

QRadioButton* RadioButton(QGroupBox* box, const char* name, const char* caption, int left, int top, int width) {
  auto* button = Named(new QRadioButton(caption, box), name);
  button->setGeometry(left, top, width, 17);
  return button;
}

// A disabled edit box that only shows a value.
QLineEdit* Display(QWidget* parent, const char* name, int left, int top, int width, const QString& text) {
  auto* edit = Named(new QLineEdit(text, parent), name);
  edit->setGeometry(left, top, width, 21);
  edit->setEnabled(false);
  return edit;
}

QLabel* SeparatorLabel(QWidget* parent, const char* name, int top) {
  auto* label = Named(new QLabel(QString(65, '_'), parent), name);
  QFont font = label->font();
  font.setPixelSize(8);
  label->setFont(font);
  label->setGeometry(240, top, 390, 13);
  return label;
}

// The file name with its extension: everything after the last separator.
QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(QRegularExpression("[\\\\/]")) + 1); }

void ShowWindow(QWidget* window) {
  if (window == nullptr) return;
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

MainWindow::MainWindow(TAppState& state, ShellOpener& shell, UserDialogs& dialogs)
    : state_(state), shell_(shell), dialogs_(dialogs) {
  setObjectName("Form1");
  ApplyWindowFont(this);
  setWindowTitle("Quarvel_Converter");
  BuildMenu();
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  BuildBrowser(client);
  BuildAxes(client);
  BuildOptions(client);
  BuildButtons(client);
  ConnectHandlers();
  move(180, 117);
  InstallKeyboardHabits(this, EscapeCloses::No);
  // The first start-up sequence runs before the window shows.
  RunGuarded([this] { RunStartupSequence(); });
}

void MainWindow::AttachWindows(PreferencesWindow* preferences, HelpWindow* help, AboutWindow* about) {
  preferences_window_ = preferences;
  help_window_ = help;
  about_window_ = about;
}

void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QAction* separator = bar->addSeparator();
  separator->setObjectName("N1");
  QMenu* language = Named(bar->addMenu("Language"), "Language1");
  english_action_ = Named(language->addAction("English"), "English1");
  italian_action_ = Named(language->addAction("Italian"), "Italian1");
  english_action_->setCheckable(true);
  italian_action_->setCheckable(true);
  english_action_->setChecked(true);
  QMenu* info = Named(bar->addMenu("Info"), "Info1");
  help_action_ = Named(info->addAction("Help"), "Help1");
  about_action_ = Named(info->addAction("About"), "About1");
}

void MainWindow::BuildBrowser(QWidget* client) {
  drives_ = Named(new DriveComboBox(client), "DriveComboBox1");
  drives_->setGeometry(0, 8, 225, 21);
  folders_ = Named(new DirectoryListBox(client), "DirectoryListBox1");
  folders_->setGeometry(8, 32, 217, 177);
  files_ = Named(new FileListBox(client), "FileListBox1");
  files_->setGeometry(8, 216, 217, 305);
  files_->setMask(kNoFilesMask);
}

// Built in passes, group boxes, mode buttons, step bars, step displays, so
// that the controls stand in the design's order, which the keyboard focus
// follows.
void MainWindow::BuildAxes(QWidget* client) {
  const TPlacementOptions defaults;
  std::array<QGroupBox*, std::size(kAxes)> boxes;
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    boxes[i] = GroupBox(client, kAxes[i].box, kAxes[i].box_top, 201, 41);
  }
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    const AxisDesign& design = kAxes[i];
    QGroupBox* box = boxes[i];
    axes_[i].increment = RadioButton(box, design.increment, design.increment_caption, 8, 16, 96);
    axes_[i].random = RadioButton(box, design.random, design.random_caption, 104, 16, 95);
    const bool increment = (defaults.*design.option).Mode == TAxisMode::Increment;
    (increment ? axes_[i].increment : axes_[i].random)->setChecked(true);
  }
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, client), kAxes[i].step);
    bar->setGeometry(448, kAxes[i].step_top, 129, 16);
    bar->setRange(0, 2000);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue((defaults.*kAxes[i].option).Step);
    axes_[i].step = bar;
  }
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    axes_[i].step_display = Display(client, kAxes[i].step_display, 592, kAxes[i].step_display_top, 41,
                                    QString::number((defaults.*kAxes[i].option).Step));
  }
}

void MainWindow::BuildOptions(QWidget* client) {
  QGroupBox* pieces = GroupBox(client, "GroupBox4", 136, 393, 33);
  QGroupBox* colors = GroupBox(client, "GroupBox5", 168, 393, 33);
  QGroupBox* favorites = GroupBox(client, "GroupBox6", 200, 393, 33);
  one_piece_ = RadioButton(pieces, "RadioButton8", "1 piece for each part", 24, 8, 168);
  more_pieces_ = RadioButton(pieces, "RadioButton9", "more pieces for each part", 192, 8, 195);
  color_pieces_ = RadioButton(colors, "RadioButton10", "Color pieces", 24, 8, 168);
  gray_pieces_ = RadioButton(colors, "RadioButton11", "Gray pieces", 192, 8, 195);
  Named(new QLabel("Create Favorites category in MLCAD", favorites), "Label3")->setGeometry(16, 10, 206, 17);
  favorites_yes_ = RadioButton(favorites, "RadioButton12", "Yes", 224, 11, 60);
  favorites_no_ = RadioButton(favorites, "RadioButton13", "No", 288, 11, 60);
  one_piece_->setChecked(true);
  color_pieces_->setChecked(true);
  favorites_no_->setChecked(true);

  Named(new QLabel("Selected file :   ", client), "Label5")->setGeometry(248, 248, 80, 17);
  selected_file_ = Display(client, "Edit5", 328, 246, 305, "");
  SeparatorLabel(client, "Label2", 272);
  SeparatorLabel(client, "Label1", 464);
}

void MainWindow::BuildButtons(QWidget* client) {
  // Each button's design name (the caption table and the tests find it by
  // that name), caption, place in the grid, and state before the start-up
  // control step.
  struct ButtonDesign {
    QPushButton* MainWindow::*member;
    const char* name;
    const char* caption;
    int left;
    int top;
    bool enabled;
  };
  const ButtonDesign buttons[] = {
      {&MainWindow::view_htm_button_, "Button14", "View *.htm", 240, 304, true},
      {&MainWindow::view_ldr_button_, "Button1", "View *.ldr", 376, 304, true},
      {&MainWindow::view_lxf_button_, "Button8", "View *.lxf", 512, 304, true},
      {&MainWindow::select_htm_button_, "Button2", "Select htm", 240, 336, true},
      {&MainWindow::select_ldr_button_, "Button6", "Select ldr", 376, 336, false},
      {&MainWindow::select_lxf_button_, "Button9", "Select lxf", 512, 336, false},
      {&MainWindow::load_htm_button_, "Button12", "Load htm", 240, 368, false},
      {&MainWindow::load_ldr_button_, "Button5", "Load ldr ", 376, 368, false},
      {&MainWindow::load_lxf_button_, "Button7", "Load lxf ", 512, 368, false},
      {&MainWindow::convert_button_, "Button15", "Convert htm --> ldr", 240, 400, true},
      {&MainWindow::run_mlcad_button_, "Button10", "Run MLCAD", 376, 400, true},
      {&MainWindow::run_ldd_button_, "Button11", "Run LDD", 512, 400, true},
      {&MainWindow::report_button_, "Button13", "Report", 240, 432, false},
      {&MainWindow::run_sr3d_builder_button_, "Button19", "Run SR 3D Builder", 376, 432, true},
      {&MainWindow::run_ldview_button_, "Button16", "Run LDView", 512, 432, true},
      {&MainWindow::reset_button_, "Button3", "Reset", 240, 488, true},
      {&MainWindow::end_button_, "Button4", "End", 376, 488, true},
      {&MainWindow::preferences_button_, "Button18", "Set Preferences", 512, 488, true},
  };
  for (const ButtonDesign& design : buttons) {
    auto* button = Named(new QPushButton(design.caption, client), design.name);
    button->setGeometry(design.left, design.top, 121, 25);
    button->setEnabled(design.enabled);
    button->setAutoDefault(false);
    this->*design.member = button;
  }
}

void MainWindow::ConnectHandlers() {
  auto on_click = [this](QPushButton* button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, [this, handler] { RunGuarded(handler); });
  };
  connect(drives_, &DriveComboBox::changed, this, [this] { RunGuarded([this] { LinkBrowser(); }); });
  connect(folders_, &DirectoryListBox::changed, this, [this] {
    RunGuarded([this] {
      DriveFollowsFolder();
      LinkBrowser();
    });
  });
  connect(files_, &FileListBox::changed, this, [this] { RunGuarded([this] { LinkBrowser(); }); });

  // Each step display mirrors its bar, whether the user or the code moved it.
  for (const AxisControls& axis : axes_) {
    QLineEdit* display = axis.step_display;
    connect(axis.step, &QScrollBar::valueChanged, display,
            [display](int value) { display->setText(QString::number(value)); });
  }

  // Inventory pages, BrickLink XML inventories and BrickStore documents.
  on_click(view_htm_button_, [this] { ViewCommand("*.htm;*.xml;*.bsx", select_htm_button_); });
  on_click(view_ldr_button_, [this] { ViewCommand("*.ldr;*.dat;*.mpd", select_ldr_button_); });
  on_click(view_lxf_button_, [this] { ViewCommand("*.lxf", select_lxf_button_); });
  on_click(select_htm_button_, [this] { SelectCommand(select_htm_button_, true, nullptr); });
  on_click(select_ldr_button_, [this] { SelectCommand(select_ldr_button_, false, load_ldr_button_); });
  on_click(select_lxf_button_, [this] { SelectCommand(select_lxf_button_, false, load_lxf_button_); });
  on_click(load_htm_button_, [this] { OpenCommand(state_.PagePath, {load_ldr_button_, load_lxf_button_}); });
  on_click(load_ldr_button_, [this] { OpenCommand(state_.DocumentPath, {load_ldr_button_, load_lxf_button_}); });
  on_click(load_lxf_button_, [this] { OpenCommand(state_.DocumentPath, {load_lxf_button_, load_ldr_button_}); });
  on_click(report_button_, [this] { OpenCommand(state_.DocumentPath, {load_ldr_button_, load_lxf_button_}); });
  on_click(convert_button_, [this] { OnConvertClicked(); });
  on_click(run_mlcad_button_, [this] { RunCommand(state_.Settings.MlcadPath); });
  on_click(run_ldd_button_, [this] { RunCommand(state_.Settings.LddPath); });
  on_click(run_ldview_button_, [this] { RunCommand(state_.Settings.LdviewPath); });
  on_click(run_sr3d_builder_button_, [this] { RunCommand(state_.Settings.Sr3dBuilderPath); });
  on_click(preferences_button_, [this] {
    if (preferences_window_ != nullptr) preferences_window_->ShowWithSettings();
  });
  on_click(reset_button_, [this] { OnResetClicked(); });
  on_click(end_button_, [this] { close(); });

  connect(favorites_yes_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RunGuarded([this] { OnFavoritesYesSelected(); });
  });
  connect(english_action_, &QAction::triggered, this, [this] { OnLanguageChosen(true); });
  connect(italian_action_, &QAction::triggered, this, [this] { OnLanguageChosen(false); });
  connect(help_action_, &QAction::triggered, this, [this] { ShowWindow(help_window_); });
  connect(about_action_, &QAction::triggered, this, [this] { ShowWindow(about_window_); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once; the other windows go
  // with it without running their close handlers.
  ending_ = true;
  event->accept();
  QCoreApplication::exit(0);
}

void MainWindow::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    // The text first, as it always reads, then the file on a line of its own.
    QString message = MessageText(e.what());
    const auto* own = dynamic_cast<const Error*>(&e);
    if (own != nullptr && !own->file().empty()) message += "\n" + PathText(own->file());
    dialogs_.ShowError(this, windowTitle(), message);
  }
}

void MainWindow::RunStartupSequence() {
  quarvel::RunStartupSequence(state_, [this] { StartupControlStep(); });
}

void MainWindow::StartupControlStep() {
  select_htm_button_->setEnabled(false);
  convert_button_->setEnabled(false);
  axes_[kAxisZ].step->setEnabled(true);
  axes_[kAxisY].step->setEnabled(true);
}

bool MainWindow::EnglishActive() const { return english_action_->isChecked(); }

TConversionOptions MainWindow::ConversionOptions() const {
  TConversionOptions options;
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    const AxisControls& axis = axes_[i];
    options.Placement.*kAxes[i].option = {axis.increment->isChecked() ? TAxisMode::Increment : TAxisMode::Random,
                                          axis.step->value()};
  }
  options.Placement.ColorMode = gray_pieces_->isChecked() ? TColorMode::GrayPieces : TColorMode::ColorPieces;
  options.PiecesMode = more_pieces_->isChecked() ? TPiecesMode::MorePieces : TPiecesMode::OnePiece;
  options.CreateFavorites = favorites_yes_->isChecked();
  return options;
}

// A folder entered on another volume takes the drive selector with it, so
// that the link below keeps the folder instead of going back to the old
// drive's root.
void MainWindow::DriveFollowsFolder() {
  const QSignalBlocker blocker(drives_);
  drives_->setDrive(folders_->drive());
}

void MainWindow::LinkBrowser() {
  const QString drive = drives_->drive();
  folders_->setDrive(drive);
  files_->setDrive(drive);
  files_->setFolder(folders_->folder());
}

void MainWindow::ViewCommand(const QString& mask, QPushButton* select_button) {
  files_->setMask(mask);
  select_button->setEnabled(true);
  view_htm_button_->setEnabled(false);
  view_ldr_button_->setEnabled(false);
  view_lxf_button_->setEnabled(false);
}

void MainWindow::SelectCommand(QPushButton* select_button, bool sets_page_path, QPushButton* load_button) {
  const QString path = files_->selectedPath();
  state_.DocumentPath = PathBytes(path);
  if (sets_page_path) state_.PagePath = state_.DocumentPath;
  if (path.isEmpty()) return;
  selected_file_->setText(FileNamePart(path));
  if (sets_page_path) {
    convert_button_->setEnabled(true);
    load_htm_button_->setEnabled(true);
  } else {
    load_button->setEnabled(true);
  }
  select_button->setEnabled(false);
}

void MainWindow::OpenCommand(const std::string& path, std::initializer_list<QPushButton*> disables) {
  const std::string failure = shell_.Open(path);
  for (QPushButton* button : disables) button->setEnabled(false);
  ShowOpenFailure(failure);
}

void MainWindow::RunCommand(const std::string& path) { ShowOpenFailure(shell_.Open(path)); }

void MainWindow::ShowOpenFailure(const std::string& failure) {
  if (!failure.empty()) dialogs_.ShowError(this, windowTitle(), PathText(failure));
}

void MainWindow::OnConvertClicked() {
  TConversionContext context = state_.ConversionContext();
  RunConversion(PathBytes(files_->selectedPath()), ConversionOptions(), context);
  convert_button_->setEnabled(false);
  report_button_->setEnabled(true);
  if (state_.PartsTable.PartsCount() == 0) WarnOfMissingPartsList();
}

// Every part of that run came out missing; the user should know why.
void MainWindow::WarnOfMissingPartsList() {
  const Language language = EnglishActive() ? Language::English : Language::Italian;
  dialogs_.ShowWarning(this, Caption(MissingPartsListWarning(language)).arg(PathText(state_.Settings.PartsListPath)));
}

void MainWindow::OnResetClicked() {
  ReloadSettingsAndIndex(state_);
  files_->setMask(kNoFilesMask);
  selected_file_->clear();
  convert_button_->setEnabled(false);
  view_htm_button_->setEnabled(true);
  view_ldr_button_->setEnabled(true);
  axes_[kAxisZ].step->setEnabled(true);
  axes_[kAxisY].step->setEnabled(true);
  select_lxf_button_->setEnabled(false);
  view_lxf_button_->setEnabled(true);
  ResetOptions();
  state_.DocumentPath.clear();
  state_.PagePath.clear();
  load_lxf_button_->setEnabled(false);
  report_button_->setEnabled(false);
  load_htm_button_->setEnabled(false);
}

// Every option back to its state at start; "No" for favourites warns of
// nothing.
void MainWindow::ResetOptions() {
  const TPlacementOptions defaults;
  for (std::size_t i = 0; i < std::size(kAxes); ++i) {
    const TAxisOption& start = defaults.*kAxes[i].option;
    (start.Mode == TAxisMode::Increment ? axes_[i].increment : axes_[i].random)->setChecked(true);
    axes_[i].step->setValue(start.Step);
    axes_[i].step_display->setText(QString::number(start.Step));
  }
  one_piece_->setChecked(true);
  color_pieces_->setChecked(true);
  favorites_no_->setChecked(true);
}

void MainWindow::OnFavoritesYesSelected() {
  dialogs_.ShowWarning(this, Caption(FavoritesWarning(EnglishActive() ? Language::English : Language::Italian)));
}

// The chosen item is ticked after the other is unticked, then the captions
// of that language are applied row by row.
void MainWindow::OnLanguageChosen(bool english) {
  italian_action_->setChecked(!english);
  english_action_->setChecked(english);
  for (const CaptionRow& row : CaptionTable()) {
    QWidget* window = row.window == CaptionWindow::Main ? static_cast<QWidget*>(this) : preferences_window_;
    if (window != nullptr) ApplyCaption(window, row.control, english ? row.english : row.italian);
  }
}

}  // namespace quarvel::ui
