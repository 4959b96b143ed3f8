// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window decides: the command buttons and the buttons each
// one enables and disables, the control half of Reset, the start-up control
// step, the step mirrors, the favourites and missing-parts-list warnings,
// the language commands and the standard error box. It reaches the screen
// only through a MainView.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "app/startup_sequence.h"
#include "convert/conversion_run.h"
#include "window_logic/captions.h"
#include "window_logic/help_view.h"
#include "window_logic/main_layout.h"
#include "window_logic/main_view.h"
#include "window_logic/window_texts.h"

namespace quarvel::window_logic {

class PreferencesLogic;

class MainWindowLogic {
 public:
  MainWindowLogic(AppState& state, MainView& view);

  // The Preferences window, created after this one; it takes the captions
  // of the language this window started in.
  void AttachPreferences(PreferencesLogic* preferences);
  // The Help and About windows, which the language commands caption too;
  // the Help window shows the help page of the language chosen.
  void AttachInfoWindows(HelpView* help, CaptionView* about);

  AppState& State() { return state_; }
  MainView& View() { return view_; }

  // The window's creation: the start-up sequence, an error in it shown.
  // With IndexLoad::Pending the parts list is read by the first of
  // LoadPendingPartsIndex (once the window shows) and Convert.
  void Start(IndexLoad index_load = IndexLoad::Now);
  void LoadPendingPartsIndex();
  // A click on the named command button, guarded; false for a name that
  // is no command button.
  bool Click(std::string_view button);
  // A step scroll bar moved (by the user or by code): its display follows.
  void OnStepChanged(std::string_view scroll_bar);
  // "Yes" for favourites became selected.
  void OnFavoritesYesSelected();
  void ChooseLanguage(Language language);
  // A file given on the command line or dropped on the window: its folder
  // listed and the file selected, as View and Select would; an error box
  // when it is no file this program reads. The first of several given says
  // on the status line that it is the one opened.
  void SelectGivenFile(const std::string& path, std::size_t files_given = 1);
  // A double-click on a file in the list: the Select command of the kind
  // listed.
  void OnFileActivated();
  // The window is closing, which ends the program; what it shows is
  // remembered for the next start.
  void OnClosing();

  bool Ending() const { return ending_; }
  bool EnglishActive() const;
  Language ActiveLanguage() const;
  // The options of a conversion as the controls show them.
  ConversionOptions ChosenConversionOptions() const;

  // The start-up sequence with this window's control step. Raises.
  void RunStartupSequence(IndexLoad index_load = IndexLoad::Now);
  // The Reset command: settings and parts index read again, then the
  // controls back to their start. Raises.
  void Reset();
  // Settings and parts index read again, everything the window shows kept.
  // Raises.
  void ReloadSettings();
  // A warning box when the parts list the settings name is not there.
  void WarnIfPartsListMissing();
  // Runs a handler as a click does: an error ends it and is shown in the
  // standard error box.
  void RunGuarded(const std::function<void()>& handler);

 private:
  struct Command;
  static const Command* FindCommand(std::string_view button);

  // The window's view, null for one not attached.
  CaptionView* CaptionViewOf(CaptionWindow window);
  void ApplyCaptions(Language language, CaptionWindow window);
  void ShowHelpPage();
  void StartupControlStep();
  void RestoreRemembered();
  void Remember();
  void SaveRemembered();
  void ResetOptions();
  void View(const char* mask);
  // False when nothing was selected, which leaves the buttons alone.
  bool Select(bool sets_page_path);
  void Open(const std::string& target);
  // Why the shell failed, in the language the window shows; empty for success.
  std::string Worded(const ShellResult& result) const;
  // Starts the program of that setting with the model, if there is one.
  void Run(const std::string& program, const char* name, const std::string& model);
  void OpenReport();
  // False when the user kept an edited model, which leaves the buttons alone.
  bool Convert();
  // The run itself, with the window busy and showing how far it got.
  ConversionSummary RunBusy(const std::string& page, const std::string& page_name);
  // The parts-list warning after a run that found no part.
  void WarnOfMissingPartsList();
  // What a missing parts list's words add when LDRAWDIR names a folder
  // without one; empty otherwise.
  std::string LdrawDirNote() const;
  bool MayReplaceModel(const std::string& model);
  void RememberWrittenModel(const std::string& model);
  // The text in the language the window shows.
  std::string Say(WindowText text, std::initializer_list<std::string> values = {}) const;
  void ShowPreferences();
  bool PartsListFound() const;

  AppState& state_;
  MainView& view_;
  PreferencesLogic* preferences_ = nullptr;
  // Draws the model into the preview panel.
  void ShowPreview(const std::string& model);

  HelpView* help_ = nullptr;
  CaptionView* about_ = nullptr;
  bool ending_ = false;
  // Why the last open operation failed; shown after the button changes.
  std::string open_failure_;
  // The LDraw model of the last conversion or Select ldr, and the LDD model
  // of the last Select lxf, which the Run commands open.
  std::string model_path_;
  std::string lxf_path_;
  // The report the Report command opens: the last conversion's, or the one
  // beside a model the user chose to keep.
  std::string report_path_;
  // The file list's mask as last set.
  std::string mask_ = kNoFilesMask;
};

}  // namespace quarvel::window_logic
