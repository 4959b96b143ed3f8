// Saves a picture of each of the four windows, in English and in Italian,
// rendered offscreen: quarvel_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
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
  return 0;
}
