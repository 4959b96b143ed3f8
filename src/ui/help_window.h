// The Help window: links to the English and the Italian help page.
#pragma once

#include <QWidget>

#include "shell_open.h"

namespace quarvel::ui {

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(ShellOpener& shell);
};

}  // namespace quarvel::ui
