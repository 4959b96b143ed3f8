// The About window: author, version, contact address and web site.
#pragma once

#include <QWidget>

#include "shell_open.h"

namespace quarvel::ui {

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(ShellOpener& shell);
};

}  // namespace quarvel::ui
