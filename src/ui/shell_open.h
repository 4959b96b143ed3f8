// The shell's "open" operation: starts a program, opens a document in the
// program associated with it, or hands a web or mailto address to the
// default browser or mail program. Its result is never examined.
#pragma once

#include <string>

namespace quarvel::ui {

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  virtual void Open(const std::string& target) = 0;
};

// The platform's own open operation. Off Windows: an executable file is
// started as a detached process (no shell, no arguments), anything else goes
// to the desktop's default handler; an empty target does nothing.
ShellOpener& SystemShellOpener();

}  // namespace quarvel::ui
