// The About window's layout.
#include "about_window.h"

#include <QLabel>
#include <string>

#include "app/program_identity.h"
#include "link_label.h"
#include "program_info.h"
#include "keyboard_habits.h"
#include "window_font.h"

namespace quarvel::ui {

// Builds a fixed-size window of four rows, 40 pixels apart, each a caption beside its value. The
// contact and web site values are link labels that are given the shell opener. The window is the
// parent of each label and so deletes it.
TForm4::TForm4(ShellOpener& shell) : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form4");
  ApplyWindowFont(this);
  setWindowTitle("About");
  setFixedSize(298, 173);
  move(445, 445);
  InstallKeyboardHabits(this, EscapeCloses::Yes);
  // The left edge picks the width: a caption at 24 is 62 wide and ends at 86, just short of the
  // values at 88.
  auto place = [this](QLabel* label, const char* name, int left, int top) {
    label->setObjectName(name);
    label->setGeometry(left, top, left == 24 ? 62 : 200, 17);
  };
  place(new QLabel("By", this), "Label6", 24, 24);
  place(new QLabel(kAuthorName, this), "Label3", 88, 24);
  place(new QLabel("Version", this), "Label7", 24, 64);
  place(new QLabel(kProgramVersion, this), "Label8", 88, 64);
  place(new QLabel("Contact: ", this), "Label1", 24, 104);
  place(new LinkLabel(kContactAddress, std::string("mailto:") + kContactAddress, shell, this), "Label2", 88, 104);
  place(new QLabel("Web Site:", this), "Label4", 24, 144);
  place(new LinkLabel(kWebSite, kWebSite, shell, this), "Label5", 88, 144);
  // These must match the object names given above, by which findChild looks.
  for (const char* name : {"Label3", "Label8"}) {
    auto* value = findChild<QLabel*>(name);
    QPalette colors = value->palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    value->setPalette(colors);
  }
}

}  // namespace quarvel::ui
