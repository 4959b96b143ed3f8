// The Help window's layout.
#include "help_window.h"

#include "link_label.h"
#include "program_info.h"
#include "keyboard_habits.h"
#include "window_font.h"

namespace quarvel::ui {

// Builds the whole window in its constructor at fixed pixel places: two link labels, owned by the
// window as their Qt parent, each given one address as both text and target, plus a shell
// reference that must outlive them.
TForm3::TForm3(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form3");
  ApplyWindowFont(this);
  setWindowTitle("Help");
  setFixedSize(322, 120);
  move(426, 220);
  InstallKeyboardHabits(this, EscapeCloses::Yes);
  const std::string english = EnglishHelpPage(), italian = ItalianHelpPage();
  auto* label1 = new LinkLabel(english, english, shell, this);
  label1->setObjectName("Label1");
  label1->setGeometry(24, 32, 290, 17);
  auto* label2 = new LinkLabel(italian, italian, shell, this);
  label2->setObjectName("Label2");
  label2->setGeometry(24, 72, 290, 17);
}

}  // namespace quarvel::ui
