// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while a conversion runs, and the words on a missing parts
// list.
#include <string>

#include "app/ldraw_library_folder.h"
#include "app/settings_file.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_window_logic.h"
#include "window_logic/paced_file_system.h"

namespace quarvel::window_logic {
namespace {

constexpr const char* kConvertButton = "Button15";

// However the run ends, the cursor comes back and Convert may be clicked
// again, with the keyboard focus it lost while disabled; the command table
// then disables it and hands the focus on after a run that wrote.
class BusyWindow {
 public:
  explicit BusyWindow(MainView& view) : view_(view) {
    view_.SetEnabled(kConvertButton, false);
    view_.SetBusy(true);
  }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;
  ~BusyWindow() {
    view_.SetBusy(false);
    view_.SetEnabled(kConvertButton, true);
    view_.FocusControl(kConvertButton);
  }

 private:
  MainView& view_;
};

}  // namespace

ConversionSummary MainWindowLogic::RunBusy(const std::string& page, const std::string& page_name) {
  const BusyWindow busy(view_);
  view_.SetStatusText(Say(WindowText::Converting, {page_name}));
  view_.KeepPainting();
  PacedFileSystem paced(*state_.files, [&](std::int64_t lines_read) {
    view_.SetStatusText(Say(WindowText::ConvertingLines, {page_name, std::to_string(lines_read)}));
    view_.KeepPainting();
  });
  const ConversionContext plain = state_.MakeConversionContext();
  ConversionContext context{plain.parts,          plain.colors, plain.random,        paced,
                            plain.favorites_path, plain.author, plain.document_path, plain.parts_folder};
  context.rebrickable = plain.rebrickable;
  const std::shared_ptr<LdrawLibrary> ldraw = LdrawLibraryFor(state_.settings.parts_list_path);
  context.ldraw = ldraw.get();
  try {
    return RunConversion(page, ChosenConversionOptions(), context);
  } catch (...) {
    // The line says nothing of a run that wrote nothing.
    view_.SetStatusText("");
    throw;
  }
}

// Every part of that run came out missing; the user should know why.
void MainWindowLogic::WarnOfMissingPartsList() {
  if (state_.parts_table.PartsCount() != 0) return;
  view_.ShowWarning(Say(WindowText::WarningTitle),
                    Say(WindowText::MissingPartsListWarning, {state_.settings.parts_list_path}) + LdrawDirNote());
}

// The default parts list is LDRAWDIR's: a variable set to a folder without
// one is why the list is missing, and the user may not know it is set.
std::string MainWindowLogic::LdrawDirNote() const {
  const std::string ldraw_dir = LdrawDirVariable();
  if (ldraw_dir.empty()) return {};
  const bool separated = ldraw_dir.back() == '/' || ldraw_dir.back() == '\\';
  if (state_.files->FileExists(ldraw_dir + (separated ? "" : "/") + "parts.lst")) return {};
  return Say(WindowText::LdrawDirNote, {ldraw_dir});
}

}  // namespace quarvel::window_logic
