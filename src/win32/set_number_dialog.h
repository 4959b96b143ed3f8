// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for a set by its number: an edit box with a list
// below it that offers the database's sets as the user types, OK and Cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "window_logic/set_number_logic.h"

namespace quarvel::win32 {

class SetNumberDialog {
 public:
  // Creates the dialog hidden, owned by owner.
  SetNumberDialog(HWND owner, window_logic::SetQuestion question);
  SetNumberDialog(const SetNumberDialog&) = delete;
  SetNumberDialog& operator=(const SetNumberDialog&) = delete;
  ~SetNumberDialog();

  static constexpr int kFieldId = 1001;
  static constexpr int kListId = 1002;

  HWND Hwnd() const { return hwnd_; }
  HWND Field() const { return GetDlgItem(hwnd_, kFieldId); }
  // The entries the list offers now.
  std::vector<std::string> Offered() const;
  std::string Answer() const;
  // Shows the dialog with its owner disabled until OK or Cancel; the
  // field's text, or nothing for Cancel.
  std::optional<std::string> RunModal();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Offer();
  void TakeListed();
  void End(bool accepted);

  window_logic::SetQuestion question_;
  HWND owner_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  // Set while the field takes a listed entry, which asks nothing anew.
  bool taking_ = false;
  bool done_ = false, accepted_ = false;
};

}  // namespace quarvel::win32
