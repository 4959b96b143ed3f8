// The Help and About windows' layouts.
#include "info_windows.h"

#include <QLabel>
#include <string>

#include "app/program_identity.h"
#include "keyboard_habits.h"
#include "link_label.h"
#include "program_info.h"
#include "window_font.h"

namespace quarvel::ui {
namespace {

// Both are fixed-size windows that Escape closes.
void SetUpInfoWindow(QWidget* window, const char* name, const char* title, QSize size, QPoint position) {
  window->setObjectName(name);
  ApplyWindowFont(window);
  window->setWindowTitle(title);
  window->setFixedSize(size);
  window->move(position);
  InstallKeyboardHabits(window, EscapeCloses::Yes);
}

QLabel* Place(QLabel* label, const char* name, int left, int top, int width) {
  label->setObjectName(name);
  label->setGeometry(left, top, width, 17);
  return label;
}

}  // namespace

HelpWindow::HelpWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  SetUpInfoWindow(this, "Form3", "Help", {322, 120}, {426, 220});
  const std::string english = EnglishHelpPage(), italian = ItalianHelpPage();
  Place(new LinkLabel(english, english, shell, this), "Label1", 24, 32, 290);
  Place(new LinkLabel(italian, italian, shell, this), "Label2", 24, 72, 290);
}

AboutWindow::AboutWindow(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  SetUpInfoWindow(this, "Form4", "About", {298, 173}, {445, 445});
  // Captions at the left, values beside them.
  auto caption = [this](const char* text, const char* name, int top) { Place(new QLabel(text, this), name, 24, top, 62); };
  auto value = [this](QLabel* label, const char* name, int top) { return Place(label, name, 88, top, 200); };
  caption("By", "Label6", 24);
  QLabel* author = value(new QLabel(kAuthorName, this), "Label3", 24);
  caption("Version", "Label7", 64);
  QLabel* version = value(new QLabel(kProgramVersion, this), "Label8", 64);
  caption("Contact: ", "Label1", 104);
  value(new LinkLabel(kContactAddress, std::string("mailto:") + kContactAddress, shell, this), "Label2", 104);
  caption("Web Site:", "Label4", 144);
  value(new LinkLabel(kWebSite, kWebSite, shell, this), "Label5", 144);
  for (QLabel* plain : {author, version}) {
    QPalette colors = plain->palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    plain->setPalette(colors);
  }
}

}  // namespace quarvel::ui
