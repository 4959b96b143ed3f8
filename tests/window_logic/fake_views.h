// SPDX-License-Identifier: GPL-3.0-or-later
// Views that keep the state of every control in maps, start as the design
// says, and record what would have been shown, opened or asked.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "window_logic/main_layout.h"
#include "window_logic/help_view.h"
#include "window_logic/main_view.h"
#include "window_logic/preferences_view.h"

namespace quarvel::window_logic::testing {

// Stands in for the real windows in tests: setters store what the logic sends, getters hand it
// back, and public fields let a test preset answers beforehand and inspect results afterwards. The
// main window's maps are keyed by control name and filled from the layout tables on construction,
// because some getters look names up with at(), which throws for a name not stored yet. Calls that
// would open, start, ask or report something append to lists, and the shell calls and the replace
// question return a preset field. The preferences fake plays back queued file choices.
class FakeMainView : public MainView {
 public:
  FakeMainView() {
    for (const ButtonDesign& button : kButtons) enabled[button.name] = button.enabled;
    const PlacementOptions defaults;
    for (const AxisDesign& axis : kAxes) {
      // One mode sets both radio buttons of an axis: Increment checks the increment button and any
      // other mode the random one, so exactly one of the two starts checked.
      const bool increment = (defaults.*axis.option).mode == AxisMode::Increment;
      checked[axis.increment] = increment;
      checked[axis.random] = !increment;
      // The default step is kept twice, as a number here and as text in displays below: a step of
      // 5 would give scroll 5 and display "5".
      scroll[axis.step] = (defaults.*axis.option).step;
      enabled[axis.step] = true;
      displays[axis.step_display] = std::to_string((defaults.*axis.option).step);
    }
    for (const OptionGroupDesign& group : kOptionGroups) {
      checked[group.first.name] = group.first.checked;
      checked[group.second.name] = group.second.checked;
    }
    // Checked() throws std::out_of_range for a name without an entry, so controls that start
    // unchecked are stored as well.
    checked[kPlaceExtras] = false;
    checked[kEnglishItem.name] = true;
    checked[kItalianItem.name] = false;
    checked[kTrayCheckBox] = false;
  }

  void SetEnabled(std::string_view control, bool on) override { enabled[std::string(control)] = on; }
  bool Checked(std::string_view control) const override { return checked.at(std::string(control)); }
  // A radio button unchecks the other of its pair, as a toolkit does.
  void SetChecked(std::string_view control, bool on) override {
    checked[std::string(control)] = on;
    // Only checking touches the partner. Unchecking leaves it alone, so both can end up off. An
    // empty partner name means the control belongs to no pair.
    if (on && !RadioPartner(control).empty()) checked[std::string(RadioPartner(control))] = false;
  }
  int ScrollPosition(std::string_view control) const override { return scroll.at(std::string(control)); }
  // Moves only the number: displays keeps its old text until SetDisplayText is called, so a test
  // can tell whether the logic updated both.
  void SetScrollPosition(std::string_view control, int position) override { scroll[std::string(control)] = position; }
  void SetCaption(std::string_view control, const std::string& caption) override {
    captions[std::string(control)] = caption;
  }
  void FocusControl(std::string_view control) override { focused = control; }
  void SetDisplayText(std::string_view control, const std::string& text) override {
    displays[std::string(control)] = text;
  }
  void SetFileMask(const std::string& new_mask) override { mask = new_mask; }
  void ShowPicture(const Picture& picture) override { pictures.push_back(picture); }
  std::string SelectedFilePath() const override { return selected; }
  // Lists every name: the file is selected in the folder shown.
  void UseToolkitLanguage(Language language) override { toolkit_language = language; }
  bool SelectListedFile(const std::string& name) override {
    // With folder "/tmp/shown" and name "a.htm" this gives "/tmp/shown/a.htm". The disk is not
    // consulted, and a later ShowFolder leaves the selection as it was.
    selected = folder + "/" + name;
    return true;
  }
  std::string CurrentFolder() const override { return folder; }
  void ShowFolder(const std::string& shown) override { folder = shown; }
  std::string WindowPlacement() const override { return placement; }
  void RestoreWindowPlacement(const std::string& restored) override { placement = restored; }
  void RefreshFileList() override { ++refreshes; }
  void SetStatusText(const std::string& text) override { status = text; }
  ShellResult OpenWithShell(const std::string& target) override {
    // Recorded whatever shell_failure holds, so an attempt that is made to fail still leaves its
    // target here.
    opened.push_back(target);
    return shell_failure;
  }
  // Recorded as "program|argument|folder".
  ShellResult StartProgram(const std::string& program, const std::string& argument,
                           const std::string& folder) override {
    started.push_back(program + "|" + argument + "|" + folder);
    return shell_failure;
  }
  void ShowError(const std::string& title, const std::string& message) override {
    // Title and message are pushed together, so the same index in both lists belongs to one error.
    error_titles.push_back(title);
    errors.push_back(message);
  }
  void ShowWarning(const std::string& title, const std::string& message) override {
    warning_titles.push_back(title);
    warnings.push_back(message);
  }
  bool AskReplace(const std::string&, const std::string& message, const std::string& yes,
                  const std::string& no) override {
    questions.push_back(message);
    answers_offered.push_back(yes + "/" + no);
    return replace;
  }
  void Close() override { closed = true; }
  void SetBusy(bool on) override { busy = on; }
  // Recorded as "busy|Convert enabled|status" at each call.
  void KeepPainting() override {
    // A snapshot taken during the work, such as "busy|off|" with an empty status, which the final
    // field values could no longer show.
    paints.push_back(std::string(busy ? "busy" : "idle") + "|" + (enabled["Button15"] ? "on" : "off") + "|" + status);
  }

  // The enabled command buttons in design order.
  std::vector<std::string> EnabledButtons() const {
    std::vector<std::string> names;
    for (const ButtonDesign& button : kButtons) {
      if (enabled.at(button.name)) names.push_back(button.name);
    }
    return names;
  }

  // Reading these maps with [] adds a missing name as false, so a mistyped control in a test looks
  // disabled or unchecked instead of failing.
  std::map<std::string, bool> enabled, checked;
  std::map<std::string, int> scroll;
  std::map<std::string, std::string> captions, displays;
  std::string mask = kNoFilesMask;
  std::string selected;
  std::vector<Picture> pictures;
  ShellResult shell_failure;
  std::string status, folder, placement, focused;
  int refreshes = 0;
  bool replace = false;  // the answer to every replace question
  std::vector<std::string> opened, started, errors, error_titles, warnings, warning_titles, questions;
  std::vector<std::string> answers_offered;  // "replace/cancel" captions of each question
  bool closed = false;
  bool busy = false;
  std::vector<std::string> paints;
  Language toolkit_language = Language::English;
};

// A Help or About window: only its captions.
class FakeCaptionView : public CaptionView {
 public:
  void SetCaption(std::string_view control, const std::string& caption) override {
    captions[std::string(control)] = caption;
  }
  std::map<std::string, std::string> captions;
};

// The Help window: its captions and what it was last given to show.
class FakeHelpView : public HelpView {
 public:
  void SetCaption(std::string_view control, const std::string& caption) override {
    captions[std::string(control)] = caption;
  }
  // Clearing the other field means at most one of page and text is filled, and it tells which kind
  // of content was shown last.
  void ShowPage(const std::string& path) override { page = path, text.clear(); }
  void ShowText(const std::string& shown) override { text = shown, page.clear(); }
  std::map<std::string, std::string> captions;
  std::string page, text;
};

class FakePreferencesView : public PreferencesView {
 public:
  void Show() override {
    shown = true;
    // Counts repeated calls too, so showing a window that is already open can be told from leaving
    // it alone.
    ++shows;
  }
  void Hide() override { shown = false; }
  void SetCaption(std::string_view control, const std::string& caption) override {
    captions[std::string(control)] = caption;
  }
  std::string DisplayText(std::string_view control) const override {
    // A display that was not set yet reads as empty text; find() also keeps this const method from
    // adding an entry.
    const auto found = displays.find(std::string(control));
    return found == displays.end() ? std::string() : found->second;
  }
  void SetDisplayText(std::string_view control, const std::string& text) override {
    displays[std::string(control)] = text;
  }
  // Answers with the next scripted file; an empty one is a cancel.
  std::string ChooseFile(const std::string& filter, const std::string& folder, const std::string& configured,
                         const std::string& remembered) override {
    // Stored before the answer is looked up, so cancelled choices count too. With answers
    // {"a.exe", ""} three calls return "a.exe", "" and "", and asked holds three entries.
    asked.push_back({filter, folder, configured, remembered});
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // The field order must match the braces in ChooseFile; all four are strings, so a swap would
  // still compile.
  struct Question {
    std::string filter, folder, configured, remembered;
  };
  bool shown = false;
  int shows = 0;
  std::map<std::string, std::string> captions, displays;
  std::deque<std::string> answers;
  std::vector<Question> asked;
};

}  // namespace quarvel::window_logic::testing
