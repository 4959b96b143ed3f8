// The main window's controls, command table, control reset and language.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "about_window.h"
#include "app/startup_sequence.h"
#include "captions.h"
#include "convert/errors.h"
#include "help_window.h"
#include "preferences_window.h"
#include "qt_text.h"
#include "keyboard_habits.h"
#include "window_font.h"

namespace quarvel::ui {
namespace {

constexpr int kClientWidth = 643;
constexpr int kClientHeight = 530;
constexpr const char* kNoFilesMask = "xyz*.xyz";

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Selects or deselects a radio button, leaving its group with none selected
// when deselecting, as the reset's steps expect.
void SetRadio(QRadioButton* button, bool checked) {
  if (checked) {
    button->setChecked(true);
    return;
  }
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

// The file name with its extension: everything after the last separator.
QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(QRegularExpression("[\\\\/]")) + 1); }

QLabel* SeparatorLabel(QWidget* parent, const char* name, int top) {
  auto* label = Named(new QLabel(QString(65, '_'), parent), name);
  QFont font = label->font();
  font.setPixelSize(8);
  label->setFont(font);
  label->setGeometry(240, top, 390, 13);
  return label;
}

}  // namespace

TForm1::TForm1(TAppState& state, ShellOpener& shell, UserDialogs& dialogs)
    : state_(state), shell_(shell), dialogs_(dialogs) {
  setObjectName("Form1");
  ApplyWindowFont(this);
  setWindowTitle("Quarvel_Converter");
  BuildMenu();
  BuildControls();
  ConnectHandlers();
  move(180, 117);
  InstallKeyboardHabits(this, EscapeCloses::No);
  // FormCreate: the first start-up sequence runs before the window shows.
  RunGuarded([this] { RunStartupSequence(); });
}

void TForm1::AttachWindows(TForm2* preferences, TForm3* help, TForm4* about) {
  preferences_ = preferences;
  help_ = help;
  about_ = about;
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  QAction* separator = bar->addSeparator();
  separator->setObjectName("N1");
  QMenu* language = Named(bar->addMenu("Language"), "Language1");
  English1 = Named(language->addAction("English"), "English1");
  Italian1 = Named(language->addAction("Italian"), "Italian1");
  English1->setCheckable(true);
  Italian1->setCheckable(true);
  English1->setChecked(true);
  QMenu* info = Named(bar->addMenu("Info"), "Info1");
  Help1 = Named(info->addAction("Help"), "Help1");
  About1 = Named(info->addAction("About"), "About1");
}

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  DriveComboBox1 = Named(new DriveComboBox(client), "DriveComboBox1");
  DriveComboBox1->setGeometry(0, 8, 225, 21);
  DirectoryListBox1 = Named(new DirectoryListBox(client), "DirectoryListBox1");
  DirectoryListBox1->setGeometry(8, 32, 217, 177);
  FileListBox1 = Named(new FileListBox(client), "FileListBox1");
  FileListBox1->setGeometry(8, 216, 217, 305);
  FileListBox1->setMask(kNoFilesMask);

  auto group = [client](const char* name, int top, int width, int height) {
    auto* box = Named(new QGroupBox(client), name);
    box->setGeometry(240, top, width, height);
    return box;
  };
  auto radio = [](QGroupBox* box, const char* name, const char* text, int left, int top, int width) {
    auto* button = Named(new QRadioButton(text, box), name);
    button->setGeometry(left, top, width, 17);
    return button;
  };
  auto* group1 = group("GroupBox1", 8, 201, 41);
  auto* group3 = group("GroupBox3", 48, 201, 41);
  auto* group2 = group("GroupBox2", 88, 201, 41);
  RadioButton1 = radio(group1, "RadioButton1", "X - Increment", 8, 16, 96);
  RadioButton2 = radio(group1, "RadioButton2", "X - Random", 104, 16, 95);
  RadioButton5 = radio(group3, "RadioButton5", "Y - Increment", 8, 16, 96);
  RadioButton6 = radio(group3, "RadioButton6", "Y - Random", 104, 16, 95);
  RadioButton3 = radio(group2, "RadioButton3", "Z - Increment", 8, 16, 96);
  RadioButton4 = radio(group2, "RadioButton4", "Z - Random", 104, 16, 95);
  RadioButton2->setChecked(true);
  RadioButton5->setChecked(true);
  RadioButton4->setChecked(true);

  auto scroll = [client](const char* name, int top, int position) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, client), name);
    bar->setGeometry(448, top, 129, 16);
    bar->setRange(0, 2000);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(position);
    return bar;
  };
  auto display = [client](const char* name, int left, int top, int width, const char* text) {
    auto* edit = Named(new QLineEdit(text, client), name);
    edit->setGeometry(left, top, width, 21);
    edit->setEnabled(false);
    return edit;
  };
  ScrollBar1 = scroll("ScrollBar1", 24, 400);
  ScrollBar3 = scroll("ScrollBar3", 64, 0);
  ScrollBar2 = scroll("ScrollBar2", 104, 400);
  Edit1 = display("Edit1", 592, 22, 41, "400");
  Edit3 = display("Edit3", 592, 64, 41, "0");
  Edit2 = display("Edit2", 592, 102, 41, "400");

  auto* group4 = group("GroupBox4", 136, 393, 33);
  auto* group5 = group("GroupBox5", 168, 393, 33);
  auto* group6 = group("GroupBox6", 200, 393, 33);
  RadioButton8 = radio(group4, "RadioButton8", "1 piece for each part", 24, 8, 168);
  RadioButton9 = radio(group4, "RadioButton9", "more pieces for each part", 192, 8, 195);
  RadioButton10 = radio(group5, "RadioButton10", "Color pieces", 24, 8, 168);
  RadioButton11 = radio(group5, "RadioButton11", "Gray pieces", 192, 8, 195);
  Label3 = Named(new QLabel("Create Favorites category in MLCAD", group6), "Label3");
  Label3->setGeometry(16, 10, 206, 17);
  RadioButton12 = radio(group6, "RadioButton12", "Yes", 224, 11, 60);
  RadioButton13 = radio(group6, "RadioButton13", "No", 288, 11, 60);
  RadioButton8->setChecked(true);
  RadioButton10->setChecked(true);
  RadioButton13->setChecked(true);

  Label5 = Named(new QLabel("Selected file :   ", client), "Label5");
  Label5->setGeometry(248, 248, 80, 17);
  Edit5 = display("Edit5", 328, 246, 305, "");
  Label2 = SeparatorLabel(client, "Label2", 272);
  Label1 = SeparatorLabel(client, "Label1", 464);

  auto button = [client](const char* name, const char* text, int left, int top, bool enabled) {
    auto* b = Named(new QPushButton(text, client), name);
    b->setGeometry(left, top, 121, 25);
    b->setEnabled(enabled);
    b->setAutoDefault(false);
    return b;
  };
  Button14 = button("Button14", "View *.htm", 240, 304, true);
  Button1 = button("Button1", "View *.ldr", 376, 304, true);
  Button8 = button("Button8", "View *.lxf", 512, 304, true);
  Button2 = button("Button2", "Select htm", 240, 336, true);
  Button6 = button("Button6", "Select ldr", 376, 336, false);
  Button9 = button("Button9", "Select lxf", 512, 336, false);
  Button12 = button("Button12", "Load htm", 240, 368, false);
  Button5 = button("Button5", "Load ldr ", 376, 368, false);
  Button7 = button("Button7", "Load lxf ", 512, 368, false);
  Button15 = button("Button15", "Convert htm --> ldr", 240, 400, true);
  Button10 = button("Button10", "Run MLCAD", 376, 400, true);
  Button11 = button("Button11", "Run LDD", 512, 400, true);
  Button13 = button("Button13", "Report", 240, 432, false);
  Button19 = button("Button19", "Run SR 3D Builder", 376, 432, true);
  Button16 = button("Button16", "Run LDView", 512, 432, true);
  Button3 = button("Button3", "Reset", 240, 488, true);
  Button4 = button("Button4", "End", 376, 488, true);
  Button18 = button("Button18", "Set Preferences", 512, 488, true);
}

void TForm1::ConnectHandlers() {
  auto on_click = [this](QPushButton* button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, [this, handler] { RunGuarded(handler); });
  };
  connect(DriveComboBox1, &DriveComboBox::changed, this, [this] { RunGuarded([this] { BrowserLink(); }); });
  connect(DirectoryListBox1, &DirectoryListBox::changed, this, [this] {
    RunGuarded([this] {
      DriveFollowsFolder();
      BrowserLink();
    });
  });
  connect(FileListBox1, &FileListBox::changed, this, [this] { RunGuarded([this] { BrowserLink(); }); });

  for (auto [bar, edit] : {std::pair{ScrollBar1, Edit1}, std::pair{ScrollBar2, Edit2}, std::pair{ScrollBar3, Edit3}}) {
    connect(bar, &QScrollBar::valueChanged, edit, [edit](int value) { edit->setText(QString::number(value)); });
  }

  // Inventory pages, BrickLink XML inventories and BrickStore documents.
  on_click(Button14, [this] { ViewCommand("*.htm;*.xml;*.bsx", Button2); });
  on_click(Button1, [this] { ViewCommand("*.ldr;*.dat;*.mpd", Button6); });
  on_click(Button8, [this] { ViewCommand("*.lxf", Button9); });
  on_click(Button2, [this] { SelectCommand(Button2, true, nullptr); });
  on_click(Button6, [this] { SelectCommand(Button6, false, Button5); });
  on_click(Button9, [this] { SelectCommand(Button9, false, Button7); });
  on_click(Button12, [this] { OpenCommand(state_.PagePath, {Button5, Button7}); });
  on_click(Button5, [this] { OpenCommand(state_.DocumentPath, {Button5, Button7}); });
  on_click(Button7, [this] { OpenCommand(state_.DocumentPath, {Button7, Button5}); });
  on_click(Button13, [this] { OpenCommand(state_.DocumentPath, {Button5, Button7}); });
  on_click(Button15, [this] { Button15Click(); });
  on_click(Button10, [this] { RunCommand(state_.Settings.MlcadPath); });
  on_click(Button11, [this] { RunCommand(state_.Settings.LddPath); });
  on_click(Button16, [this] { RunCommand(state_.Settings.LdviewPath); });
  on_click(Button19, [this] { RunCommand(state_.Settings.Sr3dBuilderPath); });
  on_click(Button18, [this] {
    if (preferences_ != nullptr) preferences_->ShowWithSettings();
  });
  on_click(Button3, [this] { Button3Click(); });
  on_click(Button4, [this] { close(); });

  connect(RadioButton12, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RunGuarded([this] { RadioButton12Click(); });
  });
  connect(English1, &QAction::triggered, this, [this] { English1Click(); });
  connect(Italian1, &QAction::triggered, this, [this] { Italian1Click(); });
  auto show_window = [](QWidget* window) {
    if (window == nullptr) return;
    window->show();
    window->raise();
    window->activateWindow();
  };
  connect(Help1, &QAction::triggered, this, [this, show_window] { show_window(help_); });
  connect(About1, &QAction::triggered, this, [this, show_window] { show_window(about_); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once; the other windows go
  // with it without running their close handlers.
  ending_ = true;
  event->accept();
  QCoreApplication::exit(0);
}

void TForm1::RunGuarded(const std::function<void()>& handler) {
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

void TForm1::RunStartupSequence() {
  quarvel::RunStartupSequence(state_, [this] { StartupControlStep(); });
}

void TForm1::StartupControlStep() {
  Button2->setEnabled(false);
  Button15->setEnabled(false);
  ScrollBar2->setEnabled(true);
  ScrollBar3->setEnabled(true);
}

bool TForm1::EnglishActive() const { return English1->isChecked(); }

TConversionOptions TForm1::ConversionOptions() const {
  auto axis = [](const QRadioButton* increment, const QScrollBar* step) {
    return TAxisOption{increment->isChecked() ? TAxisMode::Increment : TAxisMode::Random, step->value()};
  };
  TConversionOptions options;
  options.Placement.AxisX = axis(RadioButton1, ScrollBar1);
  options.Placement.AxisY = axis(RadioButton5, ScrollBar3);
  options.Placement.AxisZ = axis(RadioButton3, ScrollBar2);
  options.Placement.ColorMode = RadioButton11->isChecked() ? TColorMode::GrayPieces : TColorMode::ColorPieces;
  options.PiecesMode = RadioButton9->isChecked() ? TPiecesMode::MorePieces : TPiecesMode::OnePiece;
  options.CreateFavorites = RadioButton12->isChecked();
  return options;
}

// A folder entered on another volume takes the drive selector with it, so
// that the link below keeps the folder instead of going back to the old
// drive's root.
void TForm1::DriveFollowsFolder() {
  const QSignalBlocker blocker(DriveComboBox1);
  DriveComboBox1->setDrive(DirectoryListBox1->drive());
}

void TForm1::BrowserLink() {
  const QString drive = DriveComboBox1->drive();
  DirectoryListBox1->setDrive(drive);
  FileListBox1->setDrive(drive);
  FileListBox1->setFolder(DirectoryListBox1->folder());
}

void TForm1::ViewCommand(const QString& mask, QPushButton* select_button) {
  FileListBox1->setMask(mask);
  select_button->setEnabled(true);
  Button14->setEnabled(false);
  Button1->setEnabled(false);
  Button8->setEnabled(false);
}

void TForm1::SelectCommand(QPushButton* select_button, bool sets_page_path, QPushButton* load_button) {
  const QString path = FileListBox1->selectedPath();
  state_.DocumentPath = PathBytes(path);
  if (sets_page_path) state_.PagePath = state_.DocumentPath;
  if (path.isEmpty()) return;
  Edit5->setText(FileNamePart(path));
  if (sets_page_path) {
    Button15->setEnabled(true);
    Button12->setEnabled(true);
  } else {
    load_button->setEnabled(true);
  }
  select_button->setEnabled(false);
}

void TForm1::OpenCommand(const std::string& path, std::initializer_list<QPushButton*> disables) {
  const std::string failure = shell_.Open(path);
  for (QPushButton* button : disables) button->setEnabled(false);
  ShowOpenFailure(failure);
}

void TForm1::RunCommand(const std::string& path) { ShowOpenFailure(shell_.Open(path)); }

void TForm1::ShowOpenFailure(const std::string& failure) {
  if (!failure.empty()) dialogs_.ShowError(this, windowTitle(), PathText(failure));
}

void TForm1::Button15Click() {
  TConversionContext context = state_.ConversionContext();
  RunConversion(PathBytes(FileListBox1->selectedPath()), ConversionOptions(), context);
  Button15->setEnabled(false);
  Button13->setEnabled(true);
  if (state_.PartsTable.PartsCount() == 0) WarnOfMissingPartsList();
}

// Every part of that run came out missing; the user should know why.
void TForm1::WarnOfMissingPartsList() {
  const Language language = EnglishActive() ? Language::English : Language::Italian;
  dialogs_.ShowWarning(this, Caption(MissingPartsListWarning(language)).arg(PathText(state_.Settings.PartsListPath)));
}

void TForm1::Button3Click() {
  ReloadSettingsAndIndex(state_);
  FileListBox1->setMask(kNoFilesMask);
  Edit5->clear();
  Button15->setEnabled(false);
  Button14->setEnabled(true);
  Button1->setEnabled(true);
  ScrollBar2->setEnabled(true);
  ScrollBar3->setEnabled(true);
  Button9->setEnabled(false);
  Button8->setEnabled(true);
  SetRadio(RadioButton1, false);
  SetRadio(RadioButton3, false);
  SetRadio(RadioButton5, true);
  ScrollBar1->setValue(400);
  ScrollBar2->setValue(400);
  ScrollBar3->setValue(0);
  Edit1->setText("400");
  Edit2->setText("400");
  Edit3->setText("0");
  state_.DocumentPath.clear();
  state_.PagePath.clear();
  Button7->setEnabled(false);
  Button13->setEnabled(false);
  Button12->setEnabled(false);
  SetRadio(RadioButton8, true);
  SetRadio(RadioButton10, true);
  SetRadio(RadioButton13, true);
  SetRadio(RadioButton1, false);
  SetRadio(RadioButton2, true);
  SetRadio(RadioButton5, true);
  SetRadio(RadioButton6, false);
  SetRadio(RadioButton3, false);
  SetRadio(RadioButton4, true);
}

void TForm1::RadioButton12Click() {
  dialogs_.ShowWarning(this, Caption(FavoritesWarning(EnglishActive() ? Language::English : Language::Italian)));
}

void TForm1::English1Click() {
  Italian1->setChecked(false);
  English1->setChecked(true);
  ApplyLanguage(true);
}

void TForm1::Italian1Click() {
  Italian1->setChecked(true);
  English1->setChecked(false);
  ApplyLanguage(false);
}

void TForm1::ApplyLanguage(bool english) {
  for (const CaptionRow& row : CaptionTable()) {
    QWidget* window = row.window == CaptionWindow::Main ? static_cast<QWidget*>(this) : preferences_;
    if (window != nullptr) ApplyCaption(window, row.control, english ? row.english : row.italian);
  }
}

}  // namespace quarvel::ui
