// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of each of the four windows, in English and in Italian,
// rendered offscreen, browsing a made-up folder of a user's sets (never
// the folder it was started in) with an LDraw parts list in the user's
// ~/ldraw: quarvel_screenshots [--home HOME] OUTPUT_FOLDER. Without --home
// the user's home is made up inside a scratch folder.
// The screen is 1600x1000; with --twice-the-scale only the main window
// after a conversion is saved, at twice the scale, as opened and maximised.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QAction>

#include "app/app_state.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui_fakes.h"

namespace {

const char* const kExamplePages[] = {"9120-1-mozilla.htm", "9120-1-explorer.htm", "9120-1-bricklink.xml",
                                     "9120-1-brickstore.bsx"};

// An offscreen screen of 1600x1000 pixels; false when its description
// cannot be written.
bool UseOffscreenScreen(const QTemporaryDir& scratch) {
  const QString config = scratch.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool twice_the_scale = arguments.removeAll("--twice-the-scale") > 0;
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
  if (!UseOffscreenScreen(scratch)) return 1;
  if (twice_the_scale) qputenv("QT_SCALE_FACTOR", "2");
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

  for (const char* language : {"en", "it"}) {
    if (twice_the_scale) break;
    if (QString(language) == "it") main_window.findChild<QAction*>("Italian1")->trigger();
    main_window.show();
    preferences.ShowWithSettings();
    help.show();
    about.show();
    application.processEvents();
    const QString suffix = QString("-%1.png").arg(language);
    main_window.grab().save(out + "/main" + suffix);
    preferences.grab().save(out + "/preferences" + suffix);
    help.grab().save(out + "/help" + suffix);
    about.grab().save(out + "/about" + suffix);
  }

  // After a conversion in a folder of sets, and the question that an edited
  // model brings, as the user sees them.
  main_window.findChild<QAction*>("English1")->trigger();
  preferences.hide();
  help.hide();
  about.hide();
  main_window.show();
  main_window.Logic().SelectGivenFile((sets + "/9120-1-mozilla.htm").toStdString());
  main_window.findChild<QPushButton*>("Button15")->click();
  application.processEvents();
  const QString scale = twice_the_scale ? "-200" : "";
  main_window.grab().save(out + "/main-converted" + scale + "-en.png");
  main_window.showMaximized();
  application.processEvents();
  main_window.grab().save(out + "/main-maximized" + scale + "-en.png");
  main_window.showNormal();
  application.processEvents();
  if (twice_the_scale) return 0;
  QMessageBox question(QMessageBox::Warning, "Quarvel Converter",
                       "9120-1-mozilla.ldr already exists and was changed since it was converted. Replace it?",
                       QMessageBox::NoButton, &main_window);
  question.addButton("&Replace", QMessageBox::AcceptRole);
  question.setDefaultButton(question.addButton("Cancel", QMessageBox::RejectRole));
  question.show();
  application.processEvents();
  question.grab().save(out + "/replace-question-en.png");
  return 0;
}
