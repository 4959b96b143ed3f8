// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's logic asks of a main window, whatever draws it.
// Controls are named by their design names ("Button14", "ScrollBar2", an
// empty name for the window itself); every text crossing here is UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "app/shell_open.h"
#include "convert/render/software_renderer.h"
#include "window_logic/captions.h"

namespace quarvel::window_logic {

class MainView : public CaptionView {
 public:
  virtual ~MainView() = default;

  // Buttons, scroll bars, radio buttons.
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  // Radio buttons and the menu items that carry a tick mark.
  virtual bool Checked(std::string_view control) const = 0;
  virtual void SetChecked(std::string_view control, bool checked) = 0;
  virtual int ScrollPosition(std::string_view control) const = 0;
  virtual void SetScrollPosition(std::string_view control, int position) = 0;
  // Gives the control the keyboard focus.
  virtual void FocusControl(std::string_view control) = 0;
  // The text of a display (a disabled edit box).
  virtual void SetDisplayText(std::string_view control, const std::string& text) = 0;

  // The file list: its ";"-separated mask, and the full path of the file
  // selected in it (empty when none is).
  virtual void SetFileMask(const std::string& mask) = 0;
  virtual std::string SelectedFilePath() const = 0;
  // Selects the file of that name in the file list, as a click on it does;
  // false when the list does not show it.
  virtual bool SelectListedFile(const std::string& name) = 0;

  // The folder the browser lists, and a move to another one; a folder that
  // cannot be listed leaves the browser where it is.
  virtual std::string CurrentFolder() const = 0;
  virtual void ShowFolder(const std::string& folder) = 0;
  // The window's size and place in the toolkit's own words, and back; text
  // the toolkit cannot read changes nothing.
  virtual std::string WindowPlacement() const = 0;
  virtual void RestoreWindowPlacement(const std::string& placement) = 0;
  // Lists the file list's folder again, so that files made since show.
  virtual void RefreshFileList() = 0;
  // The line at the bottom of the window that says what the last command did.
  virtual void SetStatusText(const std::string& text) = 0;
  // The preview panel shows picture, scaled to fit; an empty one clears it.
  virtual void ShowPicture(const Picture& /*picture*/) {}
  // The toolkit's own words (its file dialogs' buttons and labels) in that
  // language, where the toolkit words them rather than the system.
  virtual void UseToolkitLanguage(Language language) = 0;

  // While a long command holds the window's thread: the busy cursor on or
  // off, and the window painted again (nothing the user does is taken in).
  virtual void SetBusy(bool busy) = 0;
  virtual void KeepPainting() = 0;

  // The shell's open operation; nothing on success.
  virtual ShellResult OpenWithShell(const std::string& target) = 0;
  // Starts program with one argument (none when empty) in folder (the
  // program's own when empty); nothing on success.
  virtual ShellResult StartProgram(const std::string& program, const std::string& argument,
                                   const std::string& folder) = 0;
  // Modal boxes that a test answers in advance.
  virtual void ShowError(const std::string& title, const std::string& message) = 0;
  virtual void ShowWarning(const std::string& title, const std::string& message) = 0;
  // A question with a replace and a cancel button of those captions, cancel
  // the default; true for replace.
  virtual bool AskReplace(const std::string& title, const std::string& message, const std::string& replace,
                          const std::string& cancel) = 0;
  // Closes the window, which ends the program.
  virtual void Close() = 0;
};

}  // namespace quarvel::window_logic
