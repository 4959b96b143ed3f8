// The Preferences window's rows, Change dialogs, Save and close handler.
#include "preferences_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <iterator>

#include "app/settings_table.h"
#include "change_dialog.h"
#include "keyboard_habits.h"
#include "main_window.h"
#include "qt_text.h"
#include "window_font.h"

namespace quarvel::ui {
namespace {

// The object names of each row's controls, in the order of kSettingRows. The
// Author row's button is the save button.
struct RowNames {
  const char* label;
  const char* display;
  const char* button;
};
constexpr RowNames kRowNames[] = {
    {"Label3", "Edit1", "Button1"}, {"Label5", "Edit2", "Button2"}, {"Label4", "Edit3", "Button3"},
    {"Label1", "Edit4", "Button4"}, {"Label9", "Edit5", "Button5"}, {"Label7", "Edit6", "Button6"},
    {"Label8", "Edit7", "Button7"}, {"Label6", "Edit8", "Button8"},
};
static_assert(std::size(kRowNames) == std::size(kSettingRows));

constexpr int kFirstRowTop = 8;
constexpr int kRowPitch = 40;

QPushButton* RowButton(QWidget* parent, const char* name, const char* caption, int top, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(520, top, 113, height);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

PreferencesWindow::PreferencesWindow(MainWindow& main_window) : QWidget(nullptr, Qt::Window), main_(main_window) {
  setObjectName("Form2");
  ApplyWindowFont(this);
  setWindowTitle("Preferences");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(650, 367);
  move(188, 182);
  InstallKeyboardHabits(this, EscapeCloses::Yes);

  rows_.reserve(std::size(kSettingRows));
  for (std::size_t i = 0; i < std::size(kSettingRows); ++i) {
    const SettingRow& setting = kSettingRows[i];
    const RowNames& names = kRowNames[i];
    const int top = kFirstRowTop + kRowPitch * int(i);
    auto* label = new QLabel(setting.label, this);
    label->setObjectName(names.label);
    label->setGeometry(8, top + 3, 116, 17);
    auto* display = new QLineEdit(this);
    display->setObjectName(names.display);
    display->setGeometry(128, top, 377, 21);
    display->setReadOnly(true);
    Row& row = rows_.emplace_back(Row{setting.field, display, {}, {}, {}});
    if (setting.filter == nullptr) {
      QPushButton* save = RowButton(this, names.button, "Save Changes", top, 22);
      connect(save, &QPushButton::clicked, this, [this] { main_.RunGuarded([this] { OnSaveClicked(); }); });
      continue;
    }
    row.filter = ChangeDialogFilter(setting.filter);
    row.windows_folder = setting.windows_folder;
    // The last Change button is taller and sits a little higher.
    const bool last_change = i + 2 == std::size(kSettingRows);
    QPushButton* change = RowButton(this, names.button, "Change", last_change ? top - 2 : top, last_change ? 25 : 22);
    connect(change, &QPushButton::clicked, this, [this, i] { OnChangeClicked(rows_[i]); });
  }
}

void PreferencesWindow::ShowWithSettings() {
  show();
  raise();
  activateWindow();
  const TSettings& settings = main_.state().Settings;
  for (Row& row : rows_) row.display->setText(PathText(settings.*row.field));
}

void PreferencesWindow::OnChangeClicked(Row& row) {
  const QString chosen = main_.dialogs().GetOpenFileName(this, row.filter, InitialFolder(row), row.remembered);
  if (!chosen.isEmpty()) row.remembered = chosen;
  if (!row.remembered.isEmpty()) row.display->setText(row.remembered);
}

QString PreferencesWindow::InitialFolder(const Row& row) const {
  return ChangeDialogFolder(row.windows_folder, row.display->text());
}

TSettings PreferencesWindow::DisplayedSettings() const {
  TSettings settings;
  for (const Row& row : rows_) settings.*row.field = PathBytes(row.display->text());
  return settings;
}

void PreferencesWindow::OnSaveClicked() {
  SaveSettings(DisplayedSettings(), main_.state().SettingsPath, *main_.state().Files);
  if (!close()) return;  // the close handler failed and showed its error
  main_.OnResetClicked();
}

void PreferencesWindow::ApplySettingsOnClose() {
  main_.OnResetClicked();
  main_.RunStartupSequence();
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
  // When the program ends this window goes with it, without its handler.
  if (main_.Ending()) {
    event->accept();
    return;
  }
  bool closed = false;
  main_.RunGuarded([&] {
    ApplySettingsOnClose();
    closed = true;
  });
  if (closed) event->accept();
  else event->ignore();
}

}  // namespace quarvel::ui
