// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's "open" operation: starts a program, opens a document in the
// program associated with it, or hands a web or mailto address to the
// default browser or mail program.
#pragma once

#include <optional>
#include <string>

#include "convert/files/errors.h"

namespace quarvel {

// Why the shell could not open a document or start a program: the error's
// file is the target, its kind the reason; the windows word it.
struct ShellFailure {
  bool starting;  // a program was to start (opening an executable starts it)
  Error reason;
};
using ShellResult = std::optional<ShellFailure>;

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Opens target. Nothing when it was opened or when target is empty (which
  // opens nothing), otherwise why it could not be.
  virtual ShellResult Open(const std::string& target) = 0;
  // Starts program with argument (none when empty) in folder (the
  // program's own folder when empty). Nothing when it started, otherwise
  // why not.
  virtual ShellResult Start(const std::string& program, const std::string& argument, const std::string& folder) = 0;
};

// The platform's own open operation: app/shell_open_windows.cpp on Windows;
// elsewhere ui/shell_open_posix.cpp, as the desktop's handlers are reached
// through the window toolkit. Off Windows: "\" is a separator; a
// missing file fails; an executable file is started as a detached process
// (no shell, no arguments); anything else goes to the desktop's default
// handler, which fails when the desktop has no way to open it.
ShellOpener& SystemShellOpener();

}  // namespace quarvel
