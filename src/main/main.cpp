// Program entry: the application, the main window (whose creation runs the
// start-up sequence), then the Preferences, Help and About windows, and the
// message loop until the main window closes.
#include <QApplication>
#include <QIcon>

#include "app/app_state.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui/shell_open.h"
#include "ui/smoke_check.h"
#include "ui/user_dialogs.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Lets Wayland desktops match the window to the installed menu entry and icon.
  QGuiApplication::setDesktopFileName(QUARVEL_APP_ID);
  application.setWindowIcon(QIcon::fromTheme(QUARVEL_APP_ID));
  application.setQuitOnLastWindowClosed(false);
  quarvel::TAppState state;
  quarvel::ui::ShellOpener& shell = quarvel::ui::SystemShellOpener();
  quarvel::ui::MainWindow main_window(state, shell, quarvel::ui::SystemDialogs());
  quarvel::ui::PreferencesWindow preferences(main_window);
  quarvel::ui::HelpWindow help(shell);
  quarvel::ui::AboutWindow about(shell);
  main_window.AttachWindows(&preferences, &help, &about);
  main_window.show();
  quarvel::ui::QuitOnceShownIfSmokeCheck(main_window);
  return application.exec();
}
