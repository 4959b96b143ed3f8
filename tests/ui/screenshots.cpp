// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of each of the four windows, of the main window after a
// conversion (also maximised) and of the replace question, in English and
// in Italian, rendered offscreen, browsing a made-up folder of a user's sets
// (never the folder it was started in) with an LDraw parts list in the
// user's ~/ldraw: quarvel_screenshots [--home HOME] [--scale PERCENT]
// OUTPUT_FOLDER. Without --home the user's home is made up inside a scratch
// folder. At 100% the screen is 1600x1000; at 150% and 200% a screen such
// scales are used on (1920x1080, 2560x1600), and the pictures' names say the
// scale (main-150-en.png). The set dialog, with what its field offers, and
// the Database menu are saved with the screen around the main window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QAction>

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include "app/app_state.h"
#include "convert/catalogue/catalogue_import.h"
#include "ui/set_number_dialog.h"
#include "window_logic/set_number_logic.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui_fakes.h"
#include "window_logic/main_layout.h"
#include "window_logic/window_texts.h"

namespace {

const char* const kExamplePages[] = {"9120-1-mozilla.htm", "9120-1-explorer.htm", "9120-1-bricklink.xml",
                                     "9120-1-brickstore.bsx"};

// An offscreen screen of the size a screen at that scale has; false when
// its description cannot be written.
bool UseOffscreenScreen(const QTemporaryDir& scratch, int scale) {
  const QString config = scratch.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QSize size = scale >= 200 ? QSize(2560, 1600) : scale > 100 ? QSize(1920, 1080) : QSize(1600, 1000);
  file.write(QString(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                 .arg(size.width())
                 .arg(size.height())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  int scale = 100;
  if (const qsizetype at = arguments.indexOf("--scale"); at >= 0 && at + 1 < arguments.size()) {
    scale = arguments.takeAt(at + 1).toInt();
    arguments.removeAt(at);
  }
  if (scale < 100) return 1;
  QString home;
  if (const qsizetype at = arguments.indexOf("--home"); at >= 0 && at + 1 < arguments.size()) {
    home = arguments.takeAt(at + 1);
    arguments.removeAt(at);
  }
  QTemporaryDir scratch;
  if (!scratch.isValid()) return 1;
  // A user's home with a folder of saved pages and an LDraw parts list where
  // the default settings look for one.
  if (home.isEmpty()) home = scratch.filePath("home/builder");
  qputenv("HOME", home.toLocal8Bit());
  if (!UseOffscreenScreen(scratch, scale)) return 1;
  if (scale != 100) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale / 100.0));
  QApplication application(argc, argv);
  const QString out = QDir().absoluteFilePath(arguments.value(0, QStringLiteral("screenshots")));
  QDir().mkpath(out);
  const QString sets = home + "/Bricks/sets";
  QDir().mkpath(sets);
  for (const char* name : kExamplePages)
    QFile::copy(QStringLiteral(QUARVEL_EXAMPLES_DIR "/") + name, sets + "/" + name);
  QDir().mkpath(home + "/ldraw");
  QFile::copy(QStringLiteral(QUARVEL_EXAMPLES_DIR "/parts.lst"), home + "/ldraw/parts.lst");
  QDir::setCurrent(sets);

  quarvel::AppState state;
  state.settings_path = scratch.filePath("Quarvel.ini").toStdString();
  quarvel::ui::testing::RecordingShell shell;
  quarvel::ui::testing::ScriptedDialogs dialogs;
  quarvel::ui::MainWindow main_window(state, shell, dialogs);
  quarvel::ui::PreferencesWindow preferences(main_window);
  quarvel::ui::HelpWindow help(shell);
  quarvel::ui::AboutWindow about(shell);
  main_window.AttachWindows(&preferences, &help, &about);

  using quarvel::window_logic::Language;
  using quarvel::window_logic::WindowText;
  const QString scaled = scale == 100 ? QString() : QString("-%1").arg(scale);
  for (const Language language : {Language::English, Language::Italian}) {
    const QString name = language == Language::English ? "en" : "it";
    main_window.findChild<QAction*>(language == Language::English ? "English1" : "Italian1")->trigger();
    // Each language's window as it opens, not as the last conversion left it.
    main_window.findChild<QPushButton*>("Button3")->click();
    main_window.show();
    preferences.ShowWithSettings();
    help.show();
    about.show();
    application.processEvents();
    const QString suffix = scaled + "-" + name + ".png";
    main_window.grab().save(out + "/main" + suffix);
    preferences.grab().save(out + "/preferences" + suffix);
    help.grab().save(out + "/help" + suffix);
    about.grab().save(out + "/about" + suffix);

    // After a conversion in a folder of sets, and the question that an
    // edited model brings, as the user sees them.
    preferences.hide();
    help.hide();
    about.hide();
    main_window.Logic().SelectGivenFile((sets + "/9120-1-mozilla.htm").toStdString());
    main_window.findChild<QPushButton*>("Button15")->click();
    application.processEvents();
    main_window.grab().save(out + "/main-converted" + suffix);
    main_window.showMaximized();
    application.processEvents();
    main_window.grab().save(out + "/main-maximized" + suffix);
    main_window.showNormal();
    application.processEvents();
    const auto words = [language](WindowText text, std::initializer_list<std::string> values = {}) {
      return QString::fromStdString(quarvel::window_logic::Words(text, language, values));
    };
    QMessageBox question(QMessageBox::Warning, quarvel::window_logic::kMainTitle,
                         words(WindowText::ReplaceEditedModel, {"9120-1-mozilla.ldr"}), QMessageBox::NoButton,
                         &main_window);
    question.addButton(words(WindowText::ReplaceButton), QMessageBox::AcceptRole);
    question.setDefaultButton(question.addButton(words(WindowText::CancelButton), QMessageBox::RejectRole));
    question.show();
    application.processEvents();
    question.grab().save(out + "/replace-question" + suffix);
    question.hide();
  }

  // The set dialog over the hand-made download, the user halfway through a name.
  const std::string download = scratch.filePath("rebrickable").toStdString();
  QDir().mkpath(QString::fromStdString(download));
  for (const QString& name : QDir(QUARVEL_FIXTURES_DIR "/rebrickable").entryList(QDir::Files))
    QFile::copy(QStringLiteral(QUARVEL_FIXTURES_DIR "/rebrickable/") + name,
                QString::fromStdString(download) + "/" + name);
  const std::string database = scratch.filePath("rebrickable.sqlite3").toStdString();
  quarvel::ImportRebrickable(download, database, nullptr);
  quarvel::Catalogue catalogue(database);
  // The main window with the given windows drawn over it where they stand
  // (a grab of the screen would be taken in other units at other scales).
  const auto grab_with = [&main_window](std::initializer_list<QWidget*> over) {
    QPixmap picture = main_window.grab();
    QPainter painter(&picture);
    const QPoint origin = main_window.mapToGlobal(QPoint(0, 0));
    for (QWidget* widget : over) painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
    return picture;
  };
  for (const char* language : {"en", "it"}) {
    const bool english = QString(language) == "en";
    main_window.findChild<QAction*>(english ? "English1" : "Italian1")->trigger();
    // The status line in this language, as after a conversion made in it.
    main_window.Logic().SelectGivenFile((sets + "/9120-1-mozilla.htm").toStdString());
    main_window.findChild<QPushButton*>("Button15")->click();
    const quarvel::window_logic::Language words =
        english ? quarvel::window_logic::Language::English : quarvel::window_logic::Language::Italian;
    quarvel::ui::SetNumberDialog dialog(
        &main_window,
        {Words(WindowText::SetDialogTitle, words), Words(WindowText::SetDialogPrompt, words),
         Words(WindowText::OkButton, words), Words(WindowText::CancelButton, words),
         [&](const std::string& text) { return quarvel::window_logic::SetCompletions(catalogue, text); }});
    dialog.move(main_window.pos() + QPoint(120, 160));
    dialog.show();
    dialog.activateWindow();
    for (const QChar letter : QString("pol")) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QCoreApplication::sendEvent(dialog.Field(), &press);
    }
    application.processEvents();
    const QString suffix = scaled + "-" + language + ".png";
    grab_with({&dialog, dialog.Completer()->popup()}).save(out + "/set-dialog" + suffix);
    dialog.Completer()->popup()->hide();
    QMenu* menu = main_window.findChild<QMenu*>("Database1");
    QMenuBar* bar = main_window.menuBar();
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    application.processEvents();
    dialog.hide();
    application.processEvents();
    grab_with({menu}).save(out + "/set-menu" + suffix);
    menu->hide();
  }
  return 0;
}
