// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of each of the four windows, in English and in Italian,
// rendered offscreen: quarvel_screenshots OUTPUT_FOLDER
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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(out);

  quarvel::TAppState state;
  state.SettingsPath = QDir::temp().filePath("quarvel-screenshots.ini").toStdString();
  quarvel::ui::testing::RecordingShell shell;
  quarvel::ui::testing::ScriptedDialogs dialogs;
  quarvel::ui::MainWindow main_window(state, shell, dialogs);
  quarvel::ui::PreferencesWindow preferences(main_window);
  quarvel::ui::HelpWindow help(shell);
  quarvel::ui::AboutWindow about(shell);
  main_window.AttachWindows(&preferences, &help, &about);

  for (const char* language : {"en", "it"}) {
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
  QTemporaryDir sets;
  const QString page = sets.filePath("9120-1-mozilla.htm");
  QFile::copy(QStringLiteral(QUARVEL_EXAMPLES_DIR "/9120-1-mozilla.htm"), page);
  QFile::copy(QStringLiteral(QUARVEL_EXAMPLES_DIR "/9120-1-explorer.htm"), sets.filePath("9120-1-explorer.htm"));
  main_window.logic().SelectGivenFile(page.toStdString());
  main_window.findChild<QPushButton*>("Button15")->click();
  application.processEvents();
  main_window.grab().save(out + "/main-converted-en.png");
  QMessageBox question(QMessageBox::Warning, "Quarvel_Converter",
                       "9120-1-mozilla.ldr already exists and was changed since it was converted. Replace it?",
                       QMessageBox::NoButton, &main_window);
  question.addButton("&Replace", QMessageBox::AcceptRole);
  question.setDefaultButton(question.addButton("Cancel", QMessageBox::RejectRole));
  question.show();
  application.processEvents();
  question.grab().save(out + "/replace-question-en.png");
  return 0;
}
