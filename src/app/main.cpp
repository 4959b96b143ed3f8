// Program entry: the application, the main window (whose creation runs the
// start-up sequence), then the Preferences, Help and About windows, and the
// message loop until the main window closes.
#include <QApplication>

#include "app/app_state.h"
#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/preferences_window.h"
#include "ui/shell_open.h"
#include "ui/user_dialogs.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  quarvel::TAppState state;
  quarvel::ui::ShellOpener& shell = quarvel::ui::SystemShellOpener();
  quarvel::ui::TForm1 main_window(state, shell, quarvel::ui::SystemDialogs());
  quarvel::ui::TForm2 preferences(main_window);
  quarvel::ui::TForm3 help(shell);
  quarvel::ui::TForm4 about(shell);
  main_window.AttachWindows(&preferences, &help, &about);
  main_window.show();
  return application.exec();
}
