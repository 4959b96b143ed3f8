// The Preferences window's rows, Change dialogs, Save and close handler.
#include "preferences_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "main_window.h"
#include "qt_text.h"
#include "keyboard_habits.h"
#include "window_font.h"

namespace quarvel::ui {
namespace {

struct RowDesign {
  const char* label_name;
  const char* label;
  const char* display_name;
  const char* button_name;
  const char* filter;
  const char* windows_folder;
};

constexpr RowDesign kRows[7] = {
    {"Label3", "MLCad", "Edit1", "Button1", "Exe files (*.exe)", "c:\\Ldraw\\apps\\mlcad"},
    {"Label5", "Parts", "Edit2", "Button2", "Parts (*.lst)", "c:\\Ldraw"},
    {"Label4", "Favorites", "Edit3", "Button3", "Txt files (*.txt)", "c:\\Ldraw\\apps\\mlcad"},
    {"Label1", "Notepad                                            ", "Edit4", "Button4", "Exe files (*.exe)",
     "c:\\windows"},
    {"Label9", "LDD", "Edit5", "Button5", "Exe files (*.exe)", "C:\\Programmi\\LEGO Company\\LEGO Digital Designer"},
    {"Label7", "LDView", "Edit6", "Button6", "Exe files (*.exe)", "c:\\programmi\\ldview"},
    {"Label8", "SR 3D Builer", "Edit7", "Button7", "Exe files (*.exe)", "C:\\Programmi\\SR 3D Builder"},
};

constexpr int kRowTop[8] = {8, 48, 88, 128, 168, 208, 248, 288};

QLineEdit* Display(QWidget* parent, const char* name, int top) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(128, top, 377, 21);
  edit->setReadOnly(true);
  return edit;
}

void RowLabel(QWidget* parent, const char* name, const char* text, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(8, top + 3, 116, 17);
}

}  // namespace

TForm2::TForm2(TForm1& main_window) : QWidget(nullptr, Qt::Window), main_(main_window) {
  setObjectName("Form2");
  ApplyWindowFont(this);
  setWindowTitle("Preferences");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(650, 367);
  move(188, 182);
  InstallKeyboardHabits(this, EscapeCloses::Yes);

  for (int i = 0; i < 7; ++i) {
    const RowDesign& design = kRows[i];
    const int top = kRowTop[i];
    RowLabel(this, design.label_name, design.label, top);
    Row& row = rows_[i];
    row.display = Display(this, design.display_name, top);
    row.change = new QPushButton("Change", this);
    row.change->setObjectName(design.button_name);
    // The last Change button is taller and sits a little higher.
    if (i == 6) row.change->setGeometry(520, top - 2, 113, 25);
    else row.change->setGeometry(520, top, 113, 22);
    row.change->setAutoDefault(false);
    row.filter = design.filter;
#ifndef _WIN32
    // Programs here rarely end in .exe, so any file may be picked too.
    row.filter += ";;All files (*)";
#endif
    row.windows_folder = design.windows_folder;
    connect(row.change, &QPushButton::clicked, this, [this, i] { ChangeClick(rows_[i]); });
  }
  RowLabel(this, "Label6", "Author", kRowTop[7]);
  Edit8 = Display(this, "Edit8", kRowTop[7]);
  auto* save = new QPushButton("Save Changes", this);
  save->setObjectName("Button8");
  save->setGeometry(520, kRowTop[7], 113, 22);
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] { main_.RunGuarded([this] { Button8Click(); }); });
}

void TForm2::ShowWithSettings() {
  show();
  raise();
  activateWindow();
  const TSettings& s = main_.state().Settings;
  const std::string* values[7] = {&s.MlcadPath,  &s.PartsListPath, &s.FavoritesPath,  &s.NotepadPath,
                                  &s.LddPath,    &s.LdviewPath,    &s.Sr3dBuilderPath};
  for (int i = 0; i < 7; ++i) rows_[i].display->setText(PathText(*values[i]));
  Edit8->setText(PathText(s.Author));
}

void TForm2::ChangeClick(Row& row) {
  const QString chosen = main_.dialogs().GetOpenFileName(this, row.filter, InitialFolder(row), row.remembered);
  if (!chosen.isEmpty()) row.remembered = chosen;
  if (!row.remembered.isEmpty()) row.display->setText(row.remembered);
}

QString TForm2::InitialFolder(const Row& row) const {
#ifdef _WIN32
  return row.windows_folder;
#else
  const QFileInfo configured(row.display->text());
  if (!row.display->text().isEmpty() && configured.exists()) return configured.absolutePath();
  return QDir::homePath();
#endif
}

TSettings TForm2::DisplayedSettings() const {
  auto text = [](const QLineEdit* edit) { return PathBytes(edit->text()); };
  return {text(rows_[0].display), text(rows_[1].display), text(rows_[2].display), text(rows_[3].display),
          text(rows_[4].display), text(rows_[5].display), text(rows_[6].display), text(Edit8)};
}

void TForm2::Button8Click() {
  SaveSettings(DisplayedSettings(), main_.state().SettingsPath, *main_.state().Files);
  if (!close()) return;  // the close handler failed and showed its error
  main_.Button3Click();
}

void TForm2::FormClose() {
  main_.Button3Click();
  main_.RunStartupSequence();
}

void TForm2::closeEvent(QCloseEvent* event) {
  // When the program ends this window goes with it, without its handler.
  if (main_.Ending()) {
    event->accept();
    return;
  }
  bool closed = false;
  main_.RunGuarded([&] {
    FormClose();
    closed = true;
  });
  if (closed) event->accept();
  else event->ignore();
}

}  // namespace quarvel::ui
