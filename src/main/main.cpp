// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application, the main window (whose creation runs the
// start-up sequence), then the Preferences, Help and About windows, and the
// message loop until the main window closes.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/shell_open.h"
#include "ui/compiled_icons.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui/smoke_check.h"
#include "ui/user_dialogs.h"
#include "window_logic/start_arguments.h"

int main(int argc, char** argv) {
  // Answered before the toolkit starts, so they need no display.
  const quarvel::window_logic::StartArguments early =
      quarvel::window_logic::ParseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (early.action == quarvel::window_logic::StartArguments::Action::PrintAndExit) {
    std::fputs(early.text.c_str(), stdout);
    return 0;
  }
  QApplication application(argc, argv);
  // Again, for the file: the toolkit has taken out its own options.
  std::vector<std::string> arguments;
  for (const QString& argument : application.arguments().mid(1)) arguments.push_back(argument.toStdString());
  const quarvel::window_logic::StartArguments start = quarvel::window_logic::ParseStartArguments(arguments);
  if (start.action == quarvel::window_logic::StartArguments::Action::UsageError) {
    std::fputs(start.text.c_str(), stderr);
    return 2;
  }
  // Lets Wayland desktops match the window to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QUARVEL_APP_ID);
  application.setQuitOnLastWindowClosed(false);
  quarvel::AppState state;
  quarvel::ShellOpener& shell = quarvel::SystemShellOpener();
  quarvel::ui::MainWindow main_window(state, shell, quarvel::ui::SystemDialogs());
  quarvel::ui::PreferencesWindow preferences(main_window);
  quarvel::ui::HelpWindow help(shell);
  quarvel::ui::AboutWindow about(shell);
  main_window.AttachWindows(&preferences, &help, &about);
  if (!start.file.empty()) {
    main_window.Logic().SelectGivenFile(QFileInfo(QString::fromStdString(start.file)).absoluteFilePath().toStdString(),
                                        start.files_given);
  }
  main_window.show();
  // The installed picture, compiled in (a theme lookup would search every
  // folder of every icon theme), given from the message loop, so that its
  // eight sizes, a tenth of the start to decode, do not keep the window
  // from being drawn.
  QTimer::singleShot(0, &application, [] { QApplication::setWindowIcon(quarvel::ui::ProgramIcon()); });
  quarvel::ui::QuitOnceShownIfSmokeCheck(main_window);
  return application.exec();
}
