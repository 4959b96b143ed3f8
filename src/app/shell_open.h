// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's "open" operation: starts a program, opens a document in the
// program associated with it, or hands a web or mailto address to the
// default browser or mail program.
#pragma once

#include <string>

namespace quarvel {

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Opens target. Returns an empty text when it was opened or when target is
  // empty (which opens nothing), otherwise the message that says why it
  // could not be, naming target.
  virtual std::string Open(const std::string& target) = 0;
  // Starts program with argument (none when empty) in folder (the
  // program's own folder when empty). Returns an empty text when it started,
  // otherwise the message that says why not, naming program.
  virtual std::string Start(const std::string& program, const std::string& argument, const std::string& folder) = 0;
};

// The platform's own open operation: app/shell_open_windows.cpp on Windows;
// elsewhere ui/shell_open_posix.cpp, as the desktop's handlers are reached
// through the window toolkit. Off Windows: "\" is a separator; a
// missing file fails; an executable file is started as a detached process
// (no shell, no arguments); anything else goes to the desktop's default
// handler, which fails when the desktop has no way to open it.
ShellOpener& SystemShellOpener();

}  // namespace quarvel
