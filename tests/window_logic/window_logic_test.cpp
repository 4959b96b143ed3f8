// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' decisions driven through fake views: the command table, the
// control reset, the languages, the warnings and error boxes, and the
// Preferences rows, Save and close sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_views.h"
#include "app/program_info.h"
#include "support/faulty_file_system.h"
#include "support/scoped_environment.h"
#include "support/file_conditions.h"
#include "support/memory_file_system.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"
#include "convert/conversion_run.h"
#include "convert/files/errors.h"
#include "convert/files/shared_library.h"
#include "window_logic/design_scale.h"
#include "window_logic/error_text.h"
#include "window_logic/file_mask.h"
#include "window_logic/help_text.h"
#include "window_logic/main_resize.h"
#include "window_logic/info_layout.h"
#include "window_logic/main_window_logic.h"
#include "window_logic/mnemonics.h"
#include "window_logic/preferences_layout.h"
#include "window_logic/preferences_logic.h"
#include "window_logic/start_arguments.h"

namespace quarvel::window_logic::testing {
namespace {

using quarvel::testing::CrLfLines;
using quarvel::testing::FaultyFileSystem;
using quarvel::testing::MemoryFileSystem;
using quarvel::testing::ReadBytes;
using quarvel::testing::ScopedEnvironment;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;
using Names = std::vector<std::string>;

// The order here does not matter, because WithAlwaysEnabled sorts the names again by kButtons
// before anything is compared.
const Names kAlwaysEnabled = {"Button10", "Button11", "Button19", "Button16", "Button3", "Button4", "Button18"};

// The names, with the seven that are always enabled, in design order.
Names WithAlwaysEnabled(Names names) {
  // The list was taken by value, so adding the seven names leaves the caller's list alone.
  names.insert(names.end(), kAlwaysEnabled.begin(), kAlwaysEnabled.end());
  Names ordered;
  // EXPECT_EQ on two vectors compares them position by position, so the expected names must come
  // in the order the buttons have in kButtons. Walking the design also drops a name given twice
  // and any name that kButtons lacks. For example {"Button14", "Button1", "Button8"} becomes ten
  // names, placed where the design has them.
  for (const ButtonDesign& button : kButtons) {
    if (std::find(names.begin(), names.end(), button.name) != names.end()) ordered.push_back(button.name);
  }
  return ordered;
}

// Gives each test a main window and a Preferences window wired together over fake views, with the
// settings in a scratch folder of their own. Tests set up files or the view first, then call
// Start, because creation is when the settings are read.
class WindowLogicTest : public ::testing::Test {
 protected:
  // The body runs when all members are already built, so main_ exists before settings_path is
  // filled in. That is enough because the path is needed from Start on, and a test may still
  // replace it before calling Start.
  WindowLogicTest() {
    state_.settings_path = dir_ / "Quarvel.ini";
    main_.AttachPreferences(&preferences_);
  }
  // The settings file's bytes, then the window's creation.
  void Start(const std::string& settings = {}) {
    // An empty argument writes nothing, so the window starts with whatever file is there, or with
    // none. A second Start in the same test therefore keeps the earlier file.
    if (!settings.empty()) WriteBytes(state_.settings_path, settings);
    main_.Start();
  }
  // Clicks go straight to the logic and are not held back by a disabled button: one test clicks
  // Button15 right after Start, which has disabled it. A failed ASSERT_TRUE ends this helper and
  // skips the remaining clicks, but the calling test continues.
  void Click(const Names& buttons) {
    for (const std::string& button : buttons) ASSERT_TRUE(main_.Click(button)) << button;
  }
  // The enabled buttons in design order, with the seven that always are.
  Names Enabled() const { return view_.EnabledButtons(); }

  // The order of these members matters. main_ is built from state_ and view_, and preferences_
  // from main_ and its view, so each must be declared after what it uses. Destruction runs in
  // reverse, which leaves the scratch folder for last.
  TempDir dir_;
  AppState state_;
  FakeMainView view_;
  FakePreferencesView preferences_view_;
  MainWindowLogic main_{state_, view_};
  PreferencesLogic preferences_{main_, preferences_view_};
};

TEST_F(WindowLogicTest, StartFinishesASetThatAKilledConversionLeftHalfPlacedInTheListedFolder) {
  const std::string folder = dir_ / "sets";
  std::filesystem::create_directory(folder);
  WriteBytes(folder + "/s.ldr", "earlier");
  WriteBytes(folder + "/s.txt", "earlier");
  const std::string reason = quarvel::testing::StopPlacing(folder, {"s.ldr", "s.txt"}, 1);
  if (!reason.empty()) GTEST_SKIP() << reason;
  ASSERT_EQ(ReadBytes(folder + "/s.txt"), "earlier");
  view_.folder = folder;
  Start();
  EXPECT_EQ(ReadBytes(folder + "/s.ldr"), "new\r\n");
  EXPECT_EQ(ReadBytes(folder + "/s.txt"), "new\r\n");
}

// With no settings file the start must give the built-in defaults without an error box. Only the
// three buttons that choose a kind of file are on besides the constant seven, and Click reports a
// name it does not know by returning false.
TEST_F(WindowLogicTest, StartupControlStepDisablesSelectAndConvert) {
  Start();
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button14", "Button1", "Button8"}));
  EXPECT_EQ(state_.settings, StartupDefaults());
  EXPECT_TRUE(view_.errors.empty());
  EXPECT_FALSE(main_.Click("Button99"));
}

// Each row: the clicks, the file selected in the list, the buttons enabled
// afterwards besides the seven that always are, the file list's mask, and
// where the keyboard is: a command that disables its own button hands the
// focus on.
TEST_F(WindowLogicTest, CommandTable) {
  struct Case {
    Names clicks;
    std::string selected;
    Names enabled;
    std::string mask, focused;
  };
  const std::string files = kFileListName;
  const Case cases[] = {
      {{"Button14"}, "", {"Button2"}, "*.htm;*.xml;*.bsx;*.csv", files},
      {{"Button1"}, "", {"Button6"}, "*.ldr;*.dat;*.mpd", files},
      {{"Button8"}, "", {"Button9"}, "*.lxf", files},
      {{"Button14", "Button2"}, "d/page.htm", {"Button12", "Button15"}, "*.htm;*.xml;*.bsx;*.csv", "Button15"},
      {{"Button14", "Button2"}, "", {"Button2"}, "*.htm;*.xml;*.bsx;*.csv", files},
      {{"Button1", "Button6"}, "d/m.ldr", {"Button5"}, "*.ldr;*.dat;*.mpd", "Button5"},
      {{"Button8", "Button9"}, "d/m.lxf", {"Button7"}, "*.lxf", "Button7"},
      {{"Button1", "Button6", "Button5"}, "d/m.ldr", {}, "*.ldr;*.dat;*.mpd", files},
      {{"Button8", "Button9", "Button7"}, "d/m.lxf", {}, "*.lxf", files},
      {{"Button14", "Button2", "Button12"},
       "d/page.htm",
       {"Button12", "Button15"},
       "*.htm;*.xml;*.bsx;*.csv",
       "Button15"},
      {{"Button14", "Button3"}, "", {"Button14", "Button1", "Button8", "Button2"}, kNoFilesMask, files},
  };
  for (const Case& c : cases) {
    FakeMainView fresh;
    view_ = fresh;
    Start();
    view_.selected = c.selected;
    Click(c.clicks);
    SCOPED_TRACE(c.clicks.back());
    EXPECT_EQ(Enabled(), WithAlwaysEnabled(c.enabled));
    EXPECT_EQ(view_.mask, c.mask);
    EXPECT_EQ(view_.focused, c.focused);
  }
}

// Each Load opens only the kind its caption names, whatever was selected
// since; a page without rows, or with text after a byte 26, is a warning
// and writes nothing; a converted page's folder is listed, wherever the user
// browsed since Select.
TEST_F(WindowLogicTest, LoadsOpenTheirKindAndConvertShowsWhatItWrote) {
  Start();
  const std::string model = dir_ / "m.ldr", empty = dir_ / "empty.htm", page = dir_ / "page.htm";
  const std::string cut = dir_ / "cut.htm";
  WriteBytes(model, "");
  WriteBytes(empty, "<html>\n</html>\n");
  WriteBytes(cut, "<html>\n\x1a<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>B</td>\n");
  WriteBytes(page, "<html>\n<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n");
  view_.selected = model;
  Click({"Button1", "Button6"});
  view_.selected = empty;
  Click({"Button14", "Button2", "Button5"});
  EXPECT_EQ(view_.opened, Names{model});

  view_.folder = "/elsewhere";
  Click({"Button15"});
  EXPECT_EQ(view_.warnings, Names{"empty.htm holds no inventory rows, so nothing was written."});
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "empty.ldr"));
  EXPECT_TRUE(view_.enabled["Button15"]);
  EXPECT_EQ(view_.folder, "/elsewhere");
  view_.selected = cut;
  Click({"Button2", "Button15"});
  EXPECT_EQ(view_.warnings.back(), "warning: text after the end-of-text byte 26 (Ctrl-Z) at line 2\n" + cut);
  EXPECT_TRUE(view_.errors.empty());
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "cut.ldr"));

  view_.selected = page;
  Click({"Button2", "Button15"});
  EXPECT_EQ(view_.folder, dir_.Path().string());
  EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "page.ldr"));
  Click({"Button1", "Button6", "Button3"});
  EXPECT_FALSE(view_.enabled["Button5"]);
}

// The display shows the whole path: Convert writes into that folder,
// whichever one the list shows.
TEST_F(WindowLogicTest, SelectShowsTheFilesPathAndSetsThePaths) {
  Start();
  view_.displays[kSelectedDisplay] = "previous";
  view_.selected = "C:\\sets\\deep\\page.htm";
  Click({"Button14", "Button2"});
  EXPECT_EQ(view_.displays[kSelectedDisplay], "C:\\sets\\deep\\page.htm");
  EXPECT_EQ(state_.document_path, view_.selected);
  EXPECT_EQ(state_.page_path, view_.selected);
  // Nothing selected: both paths emptied, the display and buttons kept.
  view_.selected = "";
  view_.enabled["Button2"] = true;
  Click({"Button2"});
  EXPECT_EQ(state_.page_path, "");
  EXPECT_EQ(view_.displays[kSelectedDisplay], "C:\\sets\\deep\\page.htm");
  EXPECT_TRUE(view_.enabled["Button2"]);
  // Select ldr sets only the document path.
  view_.selected = "/models/m.ldr";
  view_.enabled["Button6"] = true;
  Click({"Button6"});
  EXPECT_EQ(state_.document_path, "/models/m.ldr");
  EXPECT_EQ(state_.page_path, "");
}

TEST_F(WindowLogicTest, OpenAndRunCommandsUseTheShellAndShowItsFailure) {
  Start(
      "MLCAD=/opt/mlcad\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=/opt/ldd\r\nLDVIEW=/opt/ldview\r\n"
      "SR3DBUILDER=/opt/sr3d\r\nAUTHOR=\r\n");
  Click({"Button10", "Button11", "Button16", "Button19", "Button12"});
  // Nothing converted or selected: each program starts bare.
  EXPECT_EQ(view_.started, (Names{"/opt/mlcad||", "/opt/ldd||", "/opt/ldview||", "/opt/sr3d||"}));
  EXPECT_EQ(view_.opened, Names{""});
  EXPECT_TRUE(view_.errors.empty());
  view_.shell_failure = ShellFailure{false, Error(ErrorKind::NoProgramForFile, "m.ldr")};
  view_.enabled["Button5"] = view_.enabled["Button7"] = true;
  Click({"Button5"});
  EXPECT_EQ(view_.errors, Names{"Cannot open m.ldr: no program is set to open this kind of file"});
  EXPECT_EQ(view_.error_titles, Names{"Quarvel Converter"});
  EXPECT_FALSE(view_.enabled["Button5"] || view_.enabled["Button7"]);

  // A configured program that is not there: where to set it, in the window's language.
  view_.shell_failure = ShellFailure{true, Error(ErrorKind::FileNotFound, "/opt/mlcad")};
  Click({"Button10"});
  main_.ChooseLanguage(Language::Italian);
  Click({"Button10"});
  EXPECT_EQ(view_.errors, (Names{"Cannot open m.ldr: no program is set to open this kind of file",
                                 "Cannot start /opt/mlcad: File not found\nChoose where MLCAD is in Set Preferences.",
                                 "Impossibile avviare /opt/mlcad: File non trovato\nScegliere dove si trova MLCAD in "
                                 "Imposta Preferenze."}));
}

// Each row: the settings, the clicks after a page or model was selected in
// the list, and what was started, opened or said.
TEST_F(WindowLogicTest, RunAndReportOpenTheModelOrSayWhyNot) {
  // The last three lists are compared whole, so a row also proves that nothing else was started,
  // opened or reported.
  struct Case {
    std::string settings;
    std::string selected;  // a name in the scratch folder
    Names clicks;
    Names started, opened, errors;
  };
  // The model and the report are what converting set.htm produces: the page's name with the ending
  // .ldr or .txt, in the page's own folder.
  const std::string page = dir_ / "set.htm", model = dir_ / "set.ldr", report = dir_ / "set.txt";
  const std::string folder = dir_.Path().string(), lxf = dir_ / "set.lxf";
  const std::string all = "MLCAD=/m\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=/n\r\nLDD=/d\r\nLDVIEW=/v\r\nSR3DBUILDER=/s\r\n";
  // In the first row Button15 turns set.htm into set.ldr, and each program started afterwards gets
  // that model and its folder. The next two rows show that a program gets only its own kind:
  // Button11 starts bare after an ldr was selected, and Button10 starts bare after an lxf. With
  // NOTEPAD=/n the report goes to that program; without a NOTEPAD line it is opened as a document.
  const Case cases[] = {
      {all,
       page,
       {"Button14", "Button2", "Button15", "Button10", "Button16", "Button19"},
       {"/m|" + model + "|" + folder, "/v|" + model + "|" + folder, "/s|" + model + "|" + folder},
       {},
       {}},
      {all,
       "other.ldr",
       {"Button1", "Button6", "Button10", "Button11"},
       {"/m|" + (dir_ / "other.ldr") + "|" + folder, "/d||"},
       {},
       {}},
      {all, "set.lxf", {"Button8", "Button9", "Button11", "Button10"}, {"/d|" + lxf + "|" + folder, "/m||"}, {}, {}},
      {all, page, {"Button14", "Button2", "Button15", "Button13"}, {"/n|" + report + "|" + folder}, {}, {}},
      {"MLCAD=\r\n", page, {"Button14", "Button2", "Button15", "Button13"}, {}, {report}, {}},
      {"MLCAD=\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\n",
       page,
       {"Button10", "Button11", "Button16", "Button19"},
       {},
       {},
       {"MLCAD is not set: choose it in Set Preferences", "LDD is not set: choose it in Set Preferences",
        "LDView is not set: choose it in Set Preferences", "SR 3D Builder is not set: choose it in Set Preferences"}},
      // Reset forgets the model.
      {all, page, {"Button14", "Button2", "Button15", "Button3", "Button10"}, {"/m||"}, {}, {}},
  };
  WriteBytes(page, "<html>\n<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n");
  // The lxf and the other model only have to exist, so they are empty. set.ldr is not made here,
  // because the rows that need it convert the page first.
  WriteBytes(lxf, "");
  WriteBytes(dir_ / "other.ldr", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks.back());
    // Each row gets its own state, view and logic, so no model or recorded start carries over.
    // Only the settings path is shared, and its file is rewritten for each row before Start reads
    // it.
    AppState fresh_state;
    fresh_state.settings_path = state_.settings_path;
    FakeMainView shown;
    MainWindowLogic logic(fresh_state, shown);
    WriteBytes(state_.settings_path, c.settings);
    logic.Start();
    // A value with a slash is already a full path and is used as it is; a bare name such as
    // other.ldr is placed in the scratch folder.
    shown.selected = c.selected.find('/') == std::string::npos ? dir_ / c.selected : c.selected;
    for (const std::string& button : c.clicks) logic.Click(button);
    EXPECT_EQ(shown.started, c.started);
    EXPECT_EQ(shown.opened, c.opened);
    EXPECT_EQ(shown.errors, c.errors);
  }
}

// Builds one inventory row in the form the converter reads, with the part number both in the link
// and as its text. The arguments go into the HTML unescaped, so they must be plain numbers or
// names.
std::string PageRow(const char* quantity, const char* part) {
  return std::string("<td>") + quantity + "</td><td><a href=\"/inv/parts/" + part + "\">" + part +
         "</a></td><td>Blue</td><td>Brick</td>\n";
}

TEST_F(WindowLogicTest, ConvertUsesThePageShownAsSelectedAndSaysWhatItMade) {
  Start();
  // Quantities 3 and 2 make the 5 pieces of the expected status, and two part numbers make its 2
  // different parts. Both count as missing, as this test supplies no parts list.
  WriteBytes(dir_ / "a.htm", "<html>\n" + PageRow("3", "3003") + PageRow("2", "3001"));
  WriteBytes(dir_ / "b.htm", "<html>\n" + PageRow("1", "3003"));
  view_.selected = dir_ / "a.htm";
  Click({"Button14", "Button2"});
  // Another row highlighted afterwards is not the page shown as selected.
  view_.selected = dir_ / "b.htm";
  Click({"Button15"});
  // The streamed message is evaluated only when the check fails, which means errors is not empty,
  // so reading its first element is within bounds.
  EXPECT_TRUE(view_.errors.empty()) << view_.errors[0];
  EXPECT_TRUE(std::filesystem::exists(dir_.Path() / "a.ldr"));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "b.ldr"));
  EXPECT_EQ(view_.status, "a.htm: 5 pieces, 2 different parts, 2 missing -> a.ldr");
  // One conversion refreshes the browser exactly once, which is how the files it wrote get into
  // the list.
  EXPECT_EQ(view_.refreshes, 1);
  Click({"Button3"});
  EXPECT_EQ(view_.status, "");
}

// The window refuses what the command line refuses, before anything is
// written or the user is asked: no output may be an input of the run (the
// page, the parts list, the settings file, the state file) or the
// favourites file, in either language.
TEST_F(WindowLogicTest, ConvertRefusesOutputsThatAreInputsOrTheFavouritesFile) {
  struct Case {
    std::string parts;      // the PARTS setting
    std::string favorites;  // the FAVORITES setting, written when not empty
    std::string english;
    std::string italian;
  };
  const std::string parts = dir_ / "parts.lst";
  const std::string ini = state_.settings_path;
  const std::string state = state_.StatePath();
  const std::string report = dir_ / "a.txt";
  const std::string model = dir_ / "a.ldr";
  const Case cases[] = {
      {parts, parts, parts + " is both an input and an output of this run",
       parts + " \xC3\xA8 sia un ingresso sia un'uscita di questa conversione"},
      {parts, ini, ini + " is both an input and an output of this run",
       ini + " \xC3\xA8 sia un ingresso sia un'uscita di questa conversione"},
      {parts, state, state + " is both an input and an output of this run",
       state + " \xC3\xA8 sia un ingresso sia un'uscita di questa conversione"},
      {report, "", report + " is both an input and an output of this run",
       report + " \xC3\xA8 sia un ingresso sia un'uscita di questa conversione"},
      {parts, model, model + " is also the favourites file of this run",
       model + " \xC3\xA8 anche il file dei preferiti di questa conversione"},
  };
  for (const Case& c : cases) {
    const std::string settings = "MLCAD=\r\nPARTS=" + c.parts + "\r\nFAVORITES=" + c.favorites + "\r\n";
    WriteBytes(state_.settings_path, settings);
    WriteBytes(parts, "3003.DAT Brick 2 x 2\n");
    WriteBytes(state, "[state]\n");
    WriteBytes(report, "earlier report\n");
    std::filesystem::remove(model);
    WriteBytes(dir_ / "a.htm", "<html>\n" + PageRow("3", "3003"));
    for (const Language language : {Language::English, Language::Italian}) {
      AppState state_of_case;
      state_of_case.settings_path = state_.settings_path;
      FakeMainView view;
      MainWindowLogic main{state_of_case, view};
      main.Start();
      main.ChooseLanguage(language);
      view.checked[kFavoritesYes] = !c.favorites.empty();
      view.selected = dir_ / "a.htm";
      for (const char* button : {"Button14", "Button2", "Button15"}) ASSERT_TRUE(main.Click(button)) << button;
      EXPECT_EQ(view.errors, Names{language == Language::English ? c.english : c.italian});
      EXPECT_TRUE(view.questions.empty()) << c.english;
      EXPECT_EQ(ReadBytes(state_.settings_path), settings) << c.english;
      EXPECT_EQ(ReadBytes(parts), "3003.DAT Brick 2 x 2\n") << c.english;
      EXPECT_EQ(ReadBytes(state), "[state]\n") << c.english;
      EXPECT_EQ(ReadBytes(report), "earlier report\n") << c.english;
      EXPECT_FALSE(std::filesystem::exists(model)) << c.english;
    }
  }
}

// A window shows before it reads the parts list; a Convert pressed before
// the list is read waits for it, and the list is read once.
TEST_F(WindowLogicTest, APartsListLeftForAfterTheShowIsReadByTheFirstConvert) {
  const std::string list = dir_ / "parts.lst";
  WriteBytes(list, "3001.dat   Brick  2 x  4\n");
  main_.Start(IndexLoad::Pending);
  state_.settings.parts_list_path = list;
  EXPECT_EQ(state_.parts_table.PartsCount(), 0);
  WriteBytes(dir_ / "a.htm", "<html>\n" + PageRow("3", "3003") + PageRow("2", "3001"));
  view_.selected = dir_ / "a.htm";
  Click({"Button14", "Button2", "Button15"});
  EXPECT_EQ(view_.status, "a.htm: 5 pieces, 2 different parts, 1 missing -> a.ldr");
  EXPECT_EQ(state_.parts_table.PartsCount(), 1);
  std::filesystem::remove(list);
  main_.LoadPendingPartsIndex();  // the show's own turn comes after: nothing left to read
  EXPECT_EQ(state_.parts_table.PartsCount(), 1);
}

// Convert, then what happens to the model on disk, then convert again with
// the user's answer: whether the user was asked, and what the model holds.
TEST_F(WindowLogicTest, AnEditedModelIsReplacedOnlyWhenTheUserSaysSo) {
  enum class Edit { None, Appended, SameSize };
  struct Case {
    const char* name;
    Edit edit;
    bool restart;  // a new window between the two conversions
    bool replace;  // the answer, if asked
    bool asked;
  };
  const Case cases[] = {
      {"unchanged", Edit::None, false, false, false},
      {"unchanged after a restart", Edit::None, true, false, false},
      {"edited, Cancel", Edit::Appended, false, false, true},
      {"edited, Replace", Edit::Appended, false, true, true},
      {"edited, same size, Cancel", Edit::SameSize, true, false, true},
  };
  const std::string page = dir_ / "set.htm", model = dir_ / "set.ldr";
  WriteBytes(page, "<html>\n" + PageRow("1", "3003"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_.Path() / "set.ldr");
    std::filesystem::remove(dir_.Path() / "quarvel-state.ini");
    view_ = FakeMainView();
    Start("MLCAD=\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\n");  // Report opens with the shell
    view_.selected = page;
    Click({"Button14", "Button2", "Button15"});
    ASSERT_TRUE(view_.questions.empty());
    std::string edited = ReadBytes(model);
    if (c.edit == Edit::Appended) edited += "0 my own work\r\n";
    if (c.edit == Edit::SameSize) edited[edited.size() - 3] ^= 1;
    WriteBytes(model, edited);

    AppState restarted_state;
    restarted_state.settings_path = state_.settings_path;
    FakeMainView restarted_view;
    MainWindowLogic restarted(restarted_state, restarted_view);
    MainWindowLogic& logic = c.restart ? restarted : main_;
    FakeMainView& shown = c.restart ? restarted_view : view_;
    if (c.restart) logic.Start();
    shown.selected = page;
    shown.replace = c.replace;
    for (const char* button : {"Button14", "Button2", "Button15"}) logic.Click(button);
    ASSERT_EQ(shown.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(shown.questions[0], "set.ldr already exists and was changed since it was converted. Replace it?");
      EXPECT_EQ(shown.answers_offered[0], "&Replace/Cancel");
    }
    if (c.asked && !c.replace) {
      EXPECT_EQ(ReadBytes(model), edited);
      EXPECT_EQ(shown.status, "set.ldr kept: nothing was written");
      EXPECT_TRUE(shown.enabled["Button15"]);  // the command stopped before its buttons changed
      // Report opens the kept model's report, never the page; without one it says why.
      shown.enabled["Button13"] = true;
      logic.Click("Button13");
      EXPECT_EQ(shown.opened, Names{dir_ / "set.txt"});
      std::filesystem::remove(dir_.Path() / "set.txt");
      logic.Click("Button13");
      EXPECT_EQ(shown.errors, Names{"There is no report set.txt to open: convert the page first."});
      shown.errors.clear();
    } else {
      EXPECT_EQ(ReadBytes(model).find("my own work"), std::string::npos);
      EXPECT_EQ(shown.status, "set.htm: 1 pieces, 1 different parts, 1 missing -> set.ldr");
    }
    EXPECT_TRUE(shown.errors.empty());
  }
}

// What a window showed when it closed comes back at the next start, read
// from the state file beside the settings, which keeps its eight lines.
TEST_F(WindowLogicTest, TheNextStartRemembersLanguageFolderPlaceAndOptions) {
  Start("MLCAD=\r\n");
  main_.ChooseLanguage(Language::Italian);
  view_.folder = dir_ / "sets";
  view_.placement = "opaque placement";
  for (const char* name : {"RadioButton1", "RadioButton4", "RadioButton9", "RadioButton11", "RadioButton12"}) {
    view_.SetChecked(name, true);
  }
  view_.SetChecked(kPlaceExtras, true);
  view_.scroll["ScrollBar3"] = 120;
  main_.OnClosing();
  EXPECT_NE(ReadBytes(state_.StatePath()).find("CheckBox1=checked\r\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(state_.settings_path), "MLCAD=\r\n");

  AppState next_state;
  next_state.settings_path = state_.settings_path;
  FakeMainView next;
  MainWindowLogic restarted(next_state, next);
  restarted.Start();
  // The windows created after the main one speak the remembered language.
  FakePreferencesView next_preferences_view;
  PreferencesLogic next_preferences(restarted, next_preferences_view);
  restarted.AttachPreferences(&next_preferences);
  FakeHelpView help;
  FakeCaptionView about;
  restarted.AttachInfoWindows(&help, &about);
  EXPECT_EQ(help.page, ItalianHelpPage());
  EXPECT_TRUE(next.checked["Italian1"]);
  EXPECT_EQ(next.captions["Button3"], "&Resetta");
  EXPECT_EQ(next_preferences_view.captions[""], "Preferenze");
  EXPECT_EQ(help.captions[""], "Guida");
  EXPECT_EQ(about.captions["Label7"], "Versione");
  EXPECT_EQ(next.folder, dir_ / "sets");
  EXPECT_EQ(next.placement, "opaque placement");
  const ConversionOptions options = restarted.ChosenConversionOptions();
  EXPECT_EQ(options.placement.axis_x.mode, AxisMode::Increment);
  EXPECT_EQ(options.placement.axis_z.mode, AxisMode::Random);
  EXPECT_EQ(options.placement.axis_y.step, 120);
  EXPECT_EQ(next.displays["Edit3"], "120");
  EXPECT_EQ(options.pieces_mode, PiecesMode::MorePieces);
  EXPECT_EQ(options.placement.color_mode, ColorMode::GrayPieces);
  EXPECT_TRUE(options.place_extras);
  // Favourites overwrite a file: each start begins without them.
  EXPECT_FALSE(options.create_favorites);
  EXPECT_TRUE(next.warnings.empty());
}

// The two folders do not exist when the window closes, so OnClosing has to create them for the
// state file. It must not create a settings file along the way.
TEST_F(WindowLogicTest, ClosingMakesTheSettingsFolderToRememberIn) {
  state_.settings_path = dir_ / "config/quarvel/Quarvel.ini";
  Start();
  main_.OnClosing();
  EXPECT_NE(ReadBytes(dir_ / "config/quarvel/quarvel-state.ini").find("language=English\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "config/quarvel/Quarvel.ini"));
}

TEST_F(WindowLogicTest, ADamagedStateFileMeansDefaults) {
  WriteBytes(dir_ / "quarvel-state.ini",
             "language=Klingon\r\nGroupBox1=RadioButton8\r\nScrollBar1=-5\r\n"
             "ScrollBar3=2001\r\nScrollBar2=7x\r\nGroupBox4=Button4\r\nCheckBox1=1\r\n\xff\x00\r\n");
  Start();
  EXPECT_TRUE(view_.errors.empty());
  EXPECT_TRUE(view_.checked["English1"]);
  EXPECT_EQ(view_.folder, "");
  const ConversionOptions options = main_.ChosenConversionOptions();
  const ConversionOptions defaults;
  EXPECT_EQ(options.placement.axis_x.mode, defaults.placement.axis_x.mode);
  EXPECT_EQ(options.placement.axis_x.step, defaults.placement.axis_x.step);
  EXPECT_EQ(options.placement.axis_y.step, defaults.placement.axis_y.step);
  EXPECT_EQ(options.placement.axis_z.step, defaults.placement.axis_z.step);
  EXPECT_EQ(options.pieces_mode, defaults.pieces_mode);
  EXPECT_EQ(options.place_extras, defaults.place_extras);
}

TEST_F(WindowLogicTest, ResetBringsEveryOptionBackWithoutWarning) {
  Start();
  for (const char* name : {"RadioButton1", "RadioButton6", "RadioButton3", "RadioButton9", "RadioButton11"}) {
    view_.SetChecked(name, true);
  }
  view_.SetChecked("RadioButton12", true);
  view_.SetChecked(kPlaceExtras, true);
  view_.scroll["ScrollBar3"] = 2000;
  main_.OnStepChanged("ScrollBar3");
  EXPECT_EQ(view_.displays["Edit3"], "2000");
  view_.enabled["ScrollBar3"] = false;
  const ConversionOptions changed = main_.ChosenConversionOptions();
  EXPECT_EQ(changed.placement.axis_y.step, 2000);
  EXPECT_TRUE(changed.create_favorites);
  EXPECT_TRUE(changed.place_extras);
  state_.page_path = state_.document_path = "x";
  view_.displays[kSelectedDisplay] = "x";

  Click({"Button14", "Button3"});
  const ConversionOptions reset = main_.ChosenConversionOptions();
  const ConversionOptions start;
  EXPECT_EQ(reset.placement.axis_x.mode, AxisMode::Random);
  EXPECT_EQ(reset.placement.axis_y.mode, AxisMode::Increment);
  EXPECT_EQ(reset.placement.axis_z.mode, AxisMode::Random);
  EXPECT_EQ(reset.placement.axis_x.step, 400);
  EXPECT_EQ(reset.placement.axis_y.step, 0);
  EXPECT_EQ(reset.pieces_mode, start.pieces_mode);
  EXPECT_EQ(reset.placement.color_mode, start.placement.color_mode);
  EXPECT_FALSE(reset.create_favorites);
  EXPECT_FALSE(reset.place_extras);
  EXPECT_EQ(view_.displays["Edit1"] + view_.displays["Edit3"] + view_.displays["Edit2"], "4000400");
  EXPECT_TRUE(view_.enabled["ScrollBar3"]);
  EXPECT_EQ(view_.displays[kSelectedDisplay], "");
  EXPECT_TRUE(state_.page_path.empty() && state_.document_path.empty());
  EXPECT_TRUE(view_.warnings.empty());
}

TEST_F(WindowLogicTest, ConversionErrorKeepsConvertAndNamesTheTitle) {
  Start();
  view_.enabled["Button15"] = true;
  Click({"Button15"});
  EXPECT_EQ(view_.errors, Names{"No inventory page is selected"});
  EXPECT_EQ(view_.error_titles, Names{"Quarvel Converter"});
  EXPECT_TRUE(view_.enabled["Button15"]);
  EXPECT_FALSE(view_.enabled["Button13"]);
}

TEST_F(WindowLogicTest, ErrorBoxNamesTheFileOnItsOwnLine) {
  // The faulty file system must be in place before Start, which reads the settings through
  // state_.files. The helper WriteBytes is not given it, so the file itself is written normally
  // and only the program's reading fails.
  FaultyFileSystem unreadable(1, 5);
  state_.files = &unreadable;
  Start("MLCAD=\r\n");
  ASSERT_EQ(view_.errors.size(), 1u);
  EXPECT_NE(view_.errors[0].find("\n" + state_.settings_path), std::string::npos) << view_.errors[0];
  // The sequence stopped before its control step.
  EXPECT_TRUE(view_.enabled["Button2"] && view_.enabled["Button15"]);
}

// A folder set as the parts list is no list that is missing: the start says
// what it is, in the error box.
TEST_F(WindowLogicTest, AFolderAsThePartsListIsNotARegularFile) {
  std::filesystem::create_directory(dir_ / "lib");
  Start("MLCAD=\r\nPARTS=" + (dir_ / "lib") + "\r\n");
  EXPECT_EQ(view_.errors, Names{"Not a regular file\n" + (dir_ / "lib")});
}

TEST_F(WindowLogicTest, ConversionWithoutPartsListWarnsAfterEnablingReport) {
  ScopedEnvironment environment;
  environment.Set("LDRAWDIR", nullptr);
  const std::string none = dir_ / "none.lst";
  Start("MLCAD=\r\nPARTS=" + none + "\r\n");
  EXPECT_EQ(view_.status, "No parts list at " + none + ": every part will be reported missing");
  WriteBytes(dir_ / "set.htm",
             "<html>\n<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n");
  view_.selected = dir_ / "set.htm";
  Click({"Button14", "Button2", "Button15"});
  EXPECT_TRUE(view_.errors.empty()) << view_.errors[0];
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button12", "Button13"}));
  EXPECT_EQ(state_.document_path, dir_ / "set.txt");
  ASSERT_EQ(view_.warnings.size(), 1u);
  EXPECT_EQ(view_.warnings[0], "No parts list was found at " + none +
                                   ", so every part was reported missing. Choose your LDraw library's parts.lst "
                                   "with Set Preferences.");

  // The default list comes from LDRAWDIR: the words name it, at the start
  // and after a conversion, unless it holds a parts.lst.
  environment.Set("LDRAWDIR", "/no/such/ldraw");
  const std::string note = " LDRAWDIR is set to /no/such/ldraw, which holds no parts.lst.";
  AppState again_state;
  again_state.settings_path = state_.settings_path;
  FakeMainView again;
  MainWindowLogic logic(again_state, again);
  logic.Start();
  EXPECT_TRUE(again.status.ends_with(note)) << again.status;
  again.selected = dir_ / "set.htm";
  for (const char* button : {"Button14", "Button2", "Button15"}) logic.Click(button);
  ASSERT_EQ(again.warnings.size(), 1u);
  EXPECT_EQ(again.warnings[0], view_.warnings[0] + note);
  WriteBytes(dir_ / "parts.lst", "");
  environment.Set("LDRAWDIR", dir_.Path().string().c_str());
  again.warnings.clear();
  again.enabled["Button15"] = true;
  logic.Click("Button15");
  EXPECT_EQ(again.warnings, Names{view_.warnings[0]});
}

// A long conversion: Convert disabled and the cursor busy from the start,
// the line saying how far it got while the window paints, everything back
// afterwards, whether the run wrote or failed.
TEST_F(WindowLogicTest, ALongConversionShowsItIsBusyAndHowFarItGot) {
  Start("MLCAD=\r\n");
  std::string page = "<html>\n";
  for (int row = 0; row < 1500; ++row) page += PageRow("1", "3003");
  WriteBytes(dir_ / "long.htm", page);
  view_.selected = dir_ / "long.htm";
  Click({"Button14", "Button2", "Button15"});
  ASSERT_GE(view_.paints.size(), 3u);
  EXPECT_EQ(view_.paints[0], "busy|off|Converting long.htm ...");
  EXPECT_TRUE(view_.paints[1].starts_with("busy|off|Converting long.htm: ")) << view_.paints[1];
  EXPECT_TRUE(view_.paints.back().ends_with(" lines read ...")) << view_.paints.back();
  EXPECT_FALSE(view_.busy);
  EXPECT_EQ(view_.status, "long.htm: 1500 pieces, 1500 different parts, 1500 missing -> long.ldr");
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button12", "Button13"}));
  EXPECT_EQ(view_.focused, "Button13");

  // The page gone: the error box, Convert enabled again, nothing in the line.
  std::filesystem::remove(dir_.Path() / "long.htm");
  std::filesystem::remove(dir_.Path() / "long.ldr");
  view_.paints.clear();
  view_.enabled["Button15"] = true;
  Click({"Button15"});
  EXPECT_EQ(view_.paints, Names{"busy|off|Converting long.htm ..."});
  EXPECT_EQ(view_.errors.size(), 1u);
  EXPECT_FALSE(view_.busy);
  EXPECT_TRUE(view_.enabled["Button15"]);
  EXPECT_EQ(view_.focused, "Button15");
  EXPECT_EQ(view_.status, "");
}

// The replace question says what is known of the model; after Cancel the
// Run commands open the model kept.
TEST_F(WindowLogicTest, TheReplaceQuestionSaysWhatIsKnownAndRunOpensTheKeptModel) {
  struct Case {
    const char* name;
    bool converted_here;  // this window wrote the model before it was edited
    bool state_lost;      // the state file gone before the second conversion
    const char* question;
  };
  const Case cases[] = {
      {"written by the command line", false, false, "set.ldr already exists. Replace it?"},
      {"written here, then edited", true, false,
       "set.ldr already exists and was changed since it was converted. Replace it?"},
      {"written here, state file lost", true, true, "set.ldr already exists. Replace it?"},
  };
  const std::string page = dir_ / "set.htm", model = dir_ / "set.ldr";
  WriteBytes(page, "<html>\n" + PageRow("1", "3003"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir_.Path() / "quarvel-state.ini");
    WriteBytes(model, "0 the command line's model\r\n");
    AppState fresh_state;
    fresh_state.settings_path = state_.settings_path;
    FakeMainView shown;
    MainWindowLogic logic(fresh_state, shown);
    WriteBytes(state_.settings_path, "MLCAD=/m\r\n");
    logic.Start();
    shown.selected = page;
    if (c.converted_here) {
      shown.replace = true;
      for (const char* button : {"Button14", "Button2", "Button15"}) logic.Click(button);
      WriteBytes(model, ReadBytes(model) + "0 my own work\r\n");
      if (c.state_lost) {
        std::filesystem::remove(dir_.Path() / "quarvel-state.ini");
        fresh_state.remembered = StateFile();
      }
      shown.questions.clear();
    }
    shown.replace = false;
    for (const char* button : {"Button14", "Button2", "Button15", "Button10"}) logic.Click(button);
    EXPECT_EQ(shown.questions, Names{c.question});
    EXPECT_EQ(shown.started.back(), "/m|" + model + "|" + dir_.Path().string());
  }
}

TEST_F(WindowLogicTest, TheReplaceQuestionInItalian) {
  Start();
  main_.ChooseLanguage(Language::Italian);
  WriteBytes(dir_ / "set.htm", "<html>\n" + PageRow("1", "3003"));
  WriteBytes(dir_ / "set.ldr", "");
  view_.selected = dir_ / "set.htm";
  Click({"Button14", "Button2", "Button15"});
  EXPECT_EQ(view_.questions, Names{"set.ldr esiste gi\xC3\xA0. Sostituirlo?"});
  EXPECT_EQ(view_.answers_offered, Names{"&Sostituisci/Annulla"});
  EXPECT_EQ(view_.status, "set.ldr conservato: nulla \xC3\xA8 stato scritto");
}

// The set is converted; the model whose extended attributes could not all
// be kept is named in a warning, in the active language.
TEST_F(WindowLogicTest, AnOutputThatLostExtendedAttributesIsNamedInAWarning) {
  WriteBytes(dir_ / "parts.lst", "3003.DAT Brick\r\n");
  Start("MLCAD=\r\nPARTS=" + std::string(dir_ / "parts.lst") + "\r\n");
  WriteBytes(dir_ / "set.htm",
             "<html>\n<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n");
  FaultyFileSystem files(0, 0);
  files.LoseAttributesOf(dir_ / "set.ldr");
  state_.files = &files;
  view_.selected = dir_ / "set.htm";
  main_.ChooseLanguage(Language::Italian);
  Click({"Button14", "Button2", "Button15"});
  EXPECT_TRUE(view_.errors.empty()) << view_.errors[0];
  ASSERT_EQ(view_.warnings.size(), 1u);
  EXPECT_EQ(view_.warnings[0],
            "set.ldr \xC3\xA8 stato sostituito, ma la nuova versione non ha potuto prendere tutti gli attributi "
            "estesi di quella vecchia.");
}

TEST_F(WindowLogicTest, LanguagesCaptionBothWindowsAndChooseTheWarning) {
  Start();
  main_.ChooseLanguage(Language::Italian);
  EXPECT_FALSE(view_.checked["English1"]);
  EXPECT_TRUE(view_.checked["Italian1"]);
  EXPECT_EQ(view_.captions["RadioButton9"], "pi\xC3\xB9 pezzi per ogni tipo");
  EXPECT_EQ(view_.captions["Button3"], "&Resetta");
  EXPECT_EQ(view_.captions["RadioButton12"], "S\xC3\xAC");
  EXPECT_EQ(view_.captions[kPlaceExtras], "Colloca anche i pezzi extra");
  EXPECT_EQ(preferences_view_.captions["Label5"], "&Parti");
  EXPECT_EQ(preferences_view_.captions[""], "Preferenze");
  EXPECT_EQ(preferences_view_.captions["Button8"], "&Salva Cambiamenti");
  EXPECT_EQ(view_.captions.count(""), 0u);  // the main window's title stays
  main_.OnFavoritesYesSelected();
  main_.ChooseLanguage(Language::English);
  // English is the design's captions again, blanks and plurals as they were.
  const auto plain = [](std::string caption) { return std::erase(caption, '&'), caption; };
  EXPECT_EQ(view_.captions["Label5"], "Selected file :   ");
  EXPECT_EQ(plain(view_.captions["RadioButton9"]), "more pieces for each part");
  EXPECT_EQ(plain(view_.captions["Button5"]), "Load ldr ");
  EXPECT_EQ(plain(preferences_view_.captions["Button8"]), "Save Changes");
  main_.OnFavoritesYesSelected();
  EXPECT_EQ(view_.warnings, (Names{"Attenzione ... con questa opzione il file MLC_Favorites.txt sar\xC3\xA0 riscritto",
                                   "Warning ... with this option you will overwrite MLC_Favorites.txt"}));
  EXPECT_EQ(view_.warning_titles, (Names{"Attenzione", "Warning"}));
}

// The Help window shows the help page of the language the windows speak,
// inside the program, or says why it cannot.
TEST_F(WindowLogicTest, LanguagesCaptionTheHelpAndAboutWindowsAndChooseTheHelpPage) {
  FakeHelpView help;
  FakeCaptionView about;
  main_.AttachInfoWindows(&help, &about);
  Start();
  EXPECT_TRUE(help.captions.empty());  // English keeps the design's captions
  EXPECT_EQ(help.page, EnglishHelpPage());
  main_.ChooseLanguage(Language::Italian);
  EXPECT_EQ(help.captions[""], "Guida");
  EXPECT_EQ(help.page, ItalianHelpPage());
  EXPECT_EQ(view_.toolkit_language, Language::Italian);  // the file dialogs too
  MemoryFileSystem no_pages;
  state_.files = &no_pages;
  main_.ChooseLanguage(Language::English);
  EXPECT_EQ(help.page, "");
  EXPECT_EQ(help.text,
            "The help page " + EnglishHelpPage() + " is not there: the program's files are not all installed.");
  state_.files = &RealFileSystem();
  main_.ChooseLanguage(Language::Italian);
  EXPECT_EQ(about.captions[""], "Informazioni");
  EXPECT_EQ(about.captions["Label1"], "Contatto: ");
  EXPECT_EQ(about.captions[kLicenceLabel], "Distribuito con la GNU General Public License, versione 3 o successiva.");
  main_.ChooseLanguage(Language::English);
  EXPECT_EQ(about.captions[""], "About");
  EXPECT_EQ(about.captions["Label6"], "By");
  EXPECT_EQ(about.captions[kLicenceLabel], kLicenceLine);
}

// Every row has both texts; only "No" reads the same in Italian.
// The help pages as a window without HTML shows them.
TEST(PlainTextOfHtmlTest, KeepsTheTextAndItsShape) {
  struct Case {
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"<html><head><title>T</title><style>b{x:1}</style></head><body><h1>Quarvel   Converter</h1>\n<p>One\n two</p>",
       "Quarvel Converter\n=================\n\nOne two\n"},
      {"<h2>Steps</h2><ol><li>Save <code>.htm</code>,</li>\n<li>press <b>Convert htm --&gt; ldr</b>.</li></ol><p>End",
       "Steps\n-----\n\n- Save .htm,\n- press Convert htm --> ldr.\n\nEnd\n"},
      {"<p>Gi&#224; &amp; <a href=\"https://ldraw.org\">LDraw</a>, <a href=\"#top\">up</a><br>next &unknown; &#x263A;",
       "Gi\xC3\xA0 & LDraw <https://ldraw.org>, up\nnext &unknown; \xE2\x98\xBA\n"},
      {"<p><img src=\"m.png\" alt=\"The main window\"></p><!-- <p>not shown</p> --><p>Perch\xC3\xA9",
       "[The main window]\n\nPerch\xC3\xA9\n"},
      {"<p>broken <b", "broken\n"},
      {"<head><title>never closed", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainTextOfHtml(c.html), c.text) << c.html;
  // The shipped pages keep no tag and no entity.
  for (const std::string& page : {EnglishHelpPage(), ItalianHelpPage()}) {
    const std::string text = PlainTextOfHtml(ReadBytes(page));
    EXPECT_GT(text.size(), 2000u) << page;
    for (const char* left : {"</", "<b>", "<code>", "<li>", "&amp;", "&lt;", "<img"}) {
      EXPECT_EQ(text.find(left), std::string::npos) << page << " " << left;
    }
  }
}

// Every row has both texts; only "No" reads the same in Italian.
TEST(CaptionTableTest, EveryRowHasBothLanguages) {
  // Collects the controls whose two texts are equal, in table order, so a row whose translation
  // was forgotten turns up by name in the comparison below.
  std::vector<std::string> same;
  for (const CaptionRow& row : CaptionTable()) {
    EXPECT_FALSE(row.english.empty()) << row.control;
    EXPECT_FALSE(row.italian.empty()) << row.control;
    if (row.english == row.italian) same.push_back(row.control);
  }
  EXPECT_EQ(same, Names{"RadioButton13"});
  for (const CaptionWindow window :
       {CaptionWindow::Main, CaptionWindow::Preferences, CaptionWindow::Help, CaptionWindow::About}) {
    EXPECT_TRUE(std::any_of(CaptionTable().begin(), CaptionTable().end(),
                            [&](const CaptionRow& row) { return row.window == window; }));
  }
}

// Each window's keys are unique in each language, and each is a letter of
// the caption it marks: the design's, and the one the language sets.
TEST(MnemonicTableTest, KeysAreUniquePerWindowAndLanguageAndInTheirCaptions) {
  // Finds the text a key has to appear in. The caption table comes first because the language sets
  // those texts; then come the menu, the main window's buttons and the Preferences rows with their
  // design captions. If none fits, the result is empty, holds no letter to mark, and the check
  // below reports the control.
  auto caption_of = [](const MnemonicRow& row, Language language) -> std::string {
    for (const CaptionRow& caption : CaptionTable()) {
      if (caption.window == row.window && caption.control == row.control) {
        return language == Language::English ? caption.english : caption.italian;
      }
    }
    if (row.control == std::string(kInfoMenu.name)) return kInfoMenu.caption;
    for (const ButtonDesign& button : kButtons) {
      if (row.window == CaptionWindow::Main && button.name == std::string(row.control)) return button.caption;
    }
    // One index is used for both tables: kPreferencesRows gives the control's name and
    // kSettingRows its text. The two must stay in the same order, or a key would be checked
    // against another row's caption.
    for (std::size_t i = 0; i < std::size(kPreferencesRows); ++i) {
      if (row.window == CaptionWindow::Preferences && kPreferencesRows[i].label == std::string(row.control)) {
        return kSettingRows[i].label;
      }
    }
    return {};
  };
  for (const Language language : {Language::English, Language::Italian}) {
    for (const CaptionWindow window : {CaptionWindow::Main, CaptionWindow::Preferences}) {
      // Holds the keys seen so far and starts empty for each pair of language and window, so the
      // same letter may serve in both windows.
      std::string keys;
      for (const MnemonicRow& row : MnemonicTable()) {
        if (row.window != window) continue;
        const char key = language == Language::English ? row.english : row.italian;
        EXPECT_EQ(keys.find(key), std::string::npos) << row.control << " repeats " << key;
        keys += key;
        const std::string caption = caption_of(row, language);
        // A caption that comes back unchanged had no place for the mark, which means the key is
        // not one of its letters.
        EXPECT_NE(WithMnemonic(caption, key), caption) << row.control;
      }
    }
  }
  // Every button of both windows has its key.
  for (const ButtonDesign& button : kButtons) {
    // MnemonicKey answers 0 for a control without a row in the table, so a newly added button
    // needs a key for this to pass.
    EXPECT_NE(MnemonicKey(CaptionWindow::Main, button.name, Language::Italian), 0) << button.name;
  }
  // A digit can be a key, and the mark may fall inside a word, as in "Pre&ferences". A key of 0
  // means none and leaves the caption as it is.
  EXPECT_EQ(WithMnemonic("Run SR 3D Builder", '3'), "Run SR &3D Builder");
  EXPECT_EQ(WithMnemonic("Set Preferences", 'f'), "Set Pre&ferences");
  EXPECT_EQ(WithMnemonic("End", 0), "End");
  EXPECT_EQ(DesignCaption(CaptionWindow::Main, "Language1", "Language"), "&Language");
}

// The core's errors in the error box: English byte for byte as the command
// line prints them, Italian by their kind, with the detail, line and file.
TEST(ErrorBoxTextTest, EachKindInBothLanguages) {
  struct Case {
    std::exception_ptr error;
    std::string english, italian;
  };
  const Case cases[] = {
      {std::make_exception_ptr(InOutError(io_code::kFileNotFound, "/sets/a.htm")), "File not found\n/sets/a.htm",
       "File non trovato\n/sets/a.htm"},
      {std::make_exception_ptr(InOutError(io_code::kDiskFull, "a.ldr")), "Disk full\na.ldr", "Disco pieno\na.ldr"},
      {std::make_exception_ptr(InOutError(io_code::kAccessDenied)), "File access denied", "Accesso al file negato"},
      {std::make_exception_ptr(InOutError(77, "x")), "I/O error 77\nx", "Errore di I/O 77\nx"},
      {std::make_exception_ptr(IntegerConversionError("1x")), "'1x' is not a valid integer value",
       "'1x' non \xC3\xA8 un valore intero valido"},
      {std::make_exception_ptr(Error(ErrorKind::NoPageSelected)), "No inventory page is selected",
       "Nessuna pagina d'inventario \xC3\xA8 selezionata"},
      {std::make_exception_ptr(Error(ErrorKind::PageIsItsOwnOutput, "a.ldr")),
       "The page would be overwritten by its output\na.ldr",
       "La pagina sarebbe sovrascritta dai file che se ne ricavano\na.ldr"},
      {std::make_exception_ptr(Error(ErrorKind::LineTooLong, "big.htm", "64", 3)),
       "Line longer than 64 MB at line 3\nbig.htm", "Riga pi\xC3\xB9 lunga di 64 MB alla riga 3\nbig.htm"},
      {std::make_exception_ptr(Error(ErrorKind::NotAnInventory, "a.xml", "html", 2)),
       "Not a BrickLink or BrickStore inventory: its root element is <html> at line 2\na.xml",
       "Non \xC3\xA8 un inventario BrickLink o BrickStore: il suo elemento radice \xC3\xA8 <html> alla riga 2\na.xml"},
      {std::make_exception_ptr(Error(ErrorKind::InputAndOutput, {}, "parts.lst")),
       "parts.lst is both an input and an output of this run",
       "parts.lst \xC3\xA8 sia un ingresso sia un'uscita di questa conversione"},
      // The loader's own words in either language.
      {std::make_exception_ptr(LibraryError("libexpat.so.1", "libexpat.so.1: cannot open shared object file")),
       "The library libexpat.so.1 cannot be loaded (libexpat.so.1: cannot open shared object file)",
       "Impossibile caricare la libreria libexpat.so.1 (libexpat.so.1: cannot open shared object file)"},
  };
  for (const Case& c : cases) {
    try {
      std::rethrow_exception(c.error);
    } catch (const std::exception& e) {
      EXPECT_EQ(ErrorBoxText(e, Language::English), c.english);
      EXPECT_EQ(ErrorBoxText(e, Language::Italian), c.italian);
    }
  }
  for (int code = 0; code < 200; ++code) {
    const InOutError error(code);
    EXPECT_NE(ErrorBoxText(error, Language::Italian), ErrorBoxText(error, Language::English)) << code;
  }
  for (int kind = 0; kind <= int(ErrorKind::SystemRefused); ++kind) {
    const Error error(ErrorKind(kind), {}, "d");
    EXPECT_NE(ErrorBoxText(error, Language::Italian), ErrorBoxText(error, Language::English)) << kind;
  }
}

// The same failing click is made twice, so only the language active at that moment can account for
// the different texts.
TEST_F(WindowLogicTest, TheErrorBoxSpeaksTheActiveLanguage) {
  Start();
  main_.ChooseLanguage(Language::Italian);
  Click({"Button15"});  // with no page selected
  main_.ChooseLanguage(Language::English);
  Click({"Button15"});
  EXPECT_EQ(view_.errors, (Names{"Nessuna pagina d'inventario \xC3\xA8 selezionata", "No inventory page is selected"}));
}

TEST_F(WindowLogicTest, EndClosesAndTheClosingSkipsThePreferencesSequence) {
  Start();
  Click({"Button4"});
  EXPECT_TRUE(view_.closed);
  main_.OnClosing();
  // The file is changed after the window closed. If CloseRequested ran its usual sequence it would
  // read this value, so the last check shows that it did not, although it still returns true.
  WriteBytes(state_.settings_path, "MLCAD=changed\r\n");
  EXPECT_TRUE(preferences_.CloseRequested());
  EXPECT_NE(state_.settings.mlcad_path, "changed");
}

TEST_F(WindowLogicTest, ChangeShowsTheLastFileEverChosenInItsRow) {
  Start();
  Click({"Button18"});
  EXPECT_TRUE(preferences_view_.shown);
  EXPECT_EQ(preferences_view_.displays["Edit2"], StartupDefaults().parts_list_path);
  // Cancelled at first use: the display keeps the configured path.
  ASSERT_TRUE(preferences_.Click("Button2"));
  EXPECT_EQ(preferences_view_.displays["Edit2"], StartupDefaults().parts_list_path);
  // The dialog takes its answers in order: the first click chooses a file, the next one is
  // cancelled.
  preferences_view_.answers = {"/ldraw/parts.lst", ""};
  preferences_.Click("Button2");
  // Puts other text in the display, so the cancelled dialog after it must visibly bring back the
  // file last chosen. The same text shows up as configured in the third request, because that
  // field is taken from the display at the click.
  preferences_view_.displays["Edit2"] = "shown again";
  preferences_.Click("Button2");
  EXPECT_EQ(preferences_view_.displays["Edit2"], "/ldraw/parts.lst");
  const auto& asked = preferences_view_.asked;
  // Three clicks on Button2 gave three dialogs: cancelled, chosen and cancelled again. The ASSERT
  // guards the indexing that follows.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].filter, "Parts (*.lst)");
  EXPECT_EQ(asked[2].folder, "c:\\Ldraw");
  EXPECT_EQ(asked[2].configured, "shown again");
  EXPECT_EQ(asked[2].remembered, "/ldraw/parts.lst");
  // Another row's dialog remembers nothing of this one.
  preferences_.Click("Button1");
  EXPECT_EQ(preferences_view_.asked.back().remembered, "");
}

TEST_F(WindowLogicTest, SaveWritesClosesAndResets) {
  Start();
  Click({"Button18"});
  preferences_view_.answers = {dir_ / "parts.lst"};
  WriteBytes(dir_ / "parts.lst", "3001.dat Brick 2 x 4\n");
  preferences_.Click("Button2");
  view_.SetChecked("RadioButton9", true);
  ASSERT_TRUE(preferences_.Click("Button8"));
  EXPECT_TRUE(view_.errors.empty()) << view_.errors[0];
  EXPECT_FALSE(preferences_view_.shown);
  EXPECT_NE(ReadBytes(state_.settings_path).find("PARTS=" + (dir_ / "parts.lst") + "\r\n"), std::string::npos);
  EXPECT_EQ(state_.parts_table.PartsCount(), 1);
  EXPECT_EQ(main_.ChosenConversionOptions().pieces_mode, PiecesMode::OnePiece);
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button14", "Button1", "Button8"}));
  EXPECT_TRUE(view_.warnings.empty());
  // A list that is not there takes effect at once, and the user hears of it.
  Click({"Button18"});
  preferences_view_.displays["Edit2"] = dir_ / "gone.lst";
  ASSERT_TRUE(preferences_.Click("Button8"));
  EXPECT_EQ(state_.parts_table.PartsCount(), 0);
  ASSERT_EQ(view_.warnings.size(), 1u);
  EXPECT_EQ(view_.warnings[0].find("No parts list at " + (dir_ / "gone.lst") + ": "), 0u);
}

// Two programs, each with its Preferences open, save one after the other:
// each writes only what it changed, and the one that saved first shows the
// other's change when it opens Preferences again.
TEST_F(WindowLogicTest, TwoWindowsSaveTheirOwnChangesAndSeeEachOthers) {
  // The second program shares nothing with the fixture except the settings path, so the two can
  // learn of each other's changes only through the file.
  AppState other_state;
  other_state.settings_path = state_.settings_path;
  FakeMainView other_view;
  MainWindowLogic other_main{other_state, other_view};
  FakePreferencesView other_preferences_view;
  PreferencesLogic other_preferences{other_main, other_preferences_view};
  other_main.AttachPreferences(&other_preferences);
  Start(CrLfLines({"MLCAD=m", "PARTS=", "FAVORITES=f", "NOTEPAD=n", "LDD=l", "LDVIEW=v", "SR3DBUILDER=s", "AUTHOR=a"}));
  other_main.Start();
  // Both Preferences windows open before either saves, and each edit is made after opening, since
  // opening fills the displays. The second save therefore starts from values that the first has
  // already made old. A failed ASSERT here leaves the lambda only, not the test.
  const auto save_both = [&](const char* display, const char* mine, const char* other_display, const char* theirs) {
    Click({"Button18"});
    ASSERT_TRUE(other_main.Click("Button18"));
    preferences_view_.displays[display] = mine;
    other_preferences_view.displays[other_display] = theirs;
    ASSERT_TRUE(preferences_.Click("Button8"));
    ASSERT_TRUE(other_preferences.Click("Button8"));
    EXPECT_TRUE(view_.errors.empty() && other_view.errors.empty());
  };
  // Edit4 is the NOTEPAD row and Edit8 the AUTHOR row. The second window still shows NOTEPAD=n
  // when it saves, yet the file must keep NOTEPAD=mine, so a save may write only the rows its own
  // user changed.
  save_both("Edit4", "mine", "Edit8", "theirs");
  EXPECT_EQ(ReadBytes(state_.settings_path), CrLfLines({"MLCAD=m", "PARTS=", "FAVORITES=f", "NOTEPAD=mine", "LDD=l",
                                                        "LDVIEW=v", "SR3DBUILDER=s", "AUTHOR=theirs"}));
  Click({"Button18"});
  EXPECT_EQ(preferences_view_.displays["Edit8"], "theirs");

  // Now both change the same row, and the later save wins. The first window keeps "mine" in memory
  // until Button3 makes it read the file again and find "last".
  save_both("Edit8", "mine", "Edit8", "last");
  EXPECT_EQ(other_state.settings.author, "last");
  EXPECT_EQ(state_.settings.author, "mine");  // until this window reads the file again
  Click({"Button3"});
  EXPECT_EQ(state_.settings.author, "last");
}

TEST_F(WindowLogicTest, SaveThatCannotWriteKeepsTheWindowOpen) {
  Start();
  Click({"Button18"});
  view_.SetChecked("RadioButton9", true);
  // The faulty file system comes in after Preferences has opened, so the failure strikes the save
  // and nothing before it.
  FaultyFileSystem unwritable(1, 5);
  state_.files = &unwritable;
  preferences_.Click("Button8");
  ASSERT_EQ(view_.errors.size(), 1u);
  EXPECT_TRUE(preferences_view_.shown);
  // The radio button set before the save still counts, which shows that the sequence stopped at
  // the write and did not go on to Reset.
  EXPECT_EQ(main_.ChosenConversionOptions().pieces_mode, PiecesMode::MorePieces);  // no Reset ran
}

// Closing without saving reads the settings again (what another window saved
// takes effect) and keeps the user's options, selection and buttons.
TEST_F(WindowLogicTest, ClosingWithoutSavingReloadsTheSettingsAndKeepsTheChoices) {
  const std::string parts = dir_ / "parts.lst", page = dir_ / "set.htm";
  WriteBytes(parts, "3001.dat\n3003.dat\n");
  WriteBytes(page, "<html>\n" + PageRow("1", "3003"));
  Start("MLCAD=\r\nPARTS=" + parts + "\r\n");
  EXPECT_EQ(view_.status, "");
  view_.selected = page;
  Click({"Button14", "Button2", "Button18"});
  view_.SetChecked("RadioButton11", true);
  // Another window points the library at a list that is not there.
  WriteBytes(state_.settings_path, "MLCAD=changed\r\nPARTS=" + (dir_ / "gone.lst") + "\r\n");
  EXPECT_TRUE(preferences_.CloseRequested());
  EXPECT_EQ(state_.settings.mlcad_path, "changed");
  EXPECT_EQ(main_.ChosenConversionOptions().placement.color_mode, ColorMode::GrayPieces);
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button12", "Button15"}));
  EXPECT_EQ(state_.page_path, page);
  EXPECT_EQ(view_.displays[kSelectedDisplay], page);
  EXPECT_EQ(
      view_.warnings,
      Names{"No parts list at " + (dir_ / "gone.lst") +
            ": every part will be reported missing. Choose your LDraw library's parts.lst with Set Preferences."});
  // No part is counted as found from the list read before: as the command line would.
  Click({"Button15"});
  EXPECT_EQ(view_.status, "set.htm: 1 pieces, 1 different parts, 1 missing -> set.ldr");
  // Closing again with nothing changed says nothing more.
  EXPECT_TRUE(preferences_.CloseRequested());
  EXPECT_EQ(view_.warnings.size(), 2u);  // the one above and the conversion's
  // A failure in that sequence keeps the window open.
  WriteBytes(state_.settings_path, "MLCAD=\r\n");
  FaultyFileSystem unreadable(1, 5);
  state_.files = &unreadable;
  EXPECT_FALSE(preferences_.CloseRequested());
  EXPECT_EQ(view_.errors.size(), 1u);
}

// A file given at start or dropped: its folder listed, its kind viewed and
// the file selected; anything else says why in the error box.
TEST_F(WindowLogicTest, AGivenFileIsSelectedInItsFolder) {
  struct Case {
    std::string name;
    std::string mask, display, error;
    Names enabled;
  };
  const std::string folder = dir_.Path().string();
  const Case cases[] = {
      {"set.htm", "*.htm;*.xml;*.bsx;*.csv", "set.htm", "", {"Button12", "Button15"}},
      {"inv.XML", "*.htm;*.xml;*.bsx;*.csv", "inv.XML", "", {"Button12", "Button15"}},
      {"set.ldr", "*.ldr;*.dat;*.mpd", "set.ldr", "", {"Button5"}},
      {"set.lxf", "*.lxf", "set.lxf", "", {"Button7"}},
      {"none.htm",
       kNoFilesMask,
       "",
       "Cannot open " + (dir_ / "none.htm") + ": File not found",
       {"Button14", "Button1", "Button8"}},
      {"set.txt",
       kNoFilesMask,
       "",
       "set.txt is no inventory page or model this program reads",
       {"Button14", "Button1", "Button8"}},
  };
  for (const char* name : {"set.htm", "inv.XML", "set.ldr", "set.lxf", "set.txt"}) WriteBytes(dir_ / name, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_ = FakeMainView();
    Start();
    main_.SelectGivenFile(dir_ / c.name);
    EXPECT_EQ(view_.mask, c.mask);
    EXPECT_EQ(view_.displays[kSelectedDisplay], c.display.empty() ? "" : folder + "/" + c.display);  // as listed
    EXPECT_EQ(view_.errors, c.error.empty() ? Names{} : Names{c.error});
    EXPECT_EQ(Enabled(), WithAlwaysEnabled(c.enabled));
    if (c.error.empty()) {
      EXPECT_EQ(view_.folder, folder);
    }
  }
  EXPECT_EQ(state_.page_path, "");  // the last case selected nothing

  // The first of several given says that it is the one opened.
  view_ = FakeMainView();
  Start();
  main_.SelectGivenFile(dir_ / "set.htm", 2);
  EXPECT_EQ(state_.page_path, folder + "/set.htm");
  EXPECT_EQ(view_.status, "set.htm is opened, the first of the 2 files given: the window takes one at a time");
}

// A double-click on a listed file is the Select command of the kind listed;
// with nothing listed it does nothing.
// A file at a drive's root is listed in the root, not in a folder named
// by the drive alone.
TEST_F(WindowLogicTest, AGivenFileAtARootIsShownInTheRoot) {
  MemoryFileSystem files;
  state_.files = &files;
  Start();
  for (const char* path : {"R:\\page.htm", "/page.htm"}) {
    files.WriteFile(path, "");
    main_.SelectGivenFile(path);
    EXPECT_EQ(view_.folder, std::string(path).substr(0, std::string(path).find_last_of("\\/") + 1));
  }
}

// A double-click on a listed file is the Select command of the kind listed;
// with nothing listed it does nothing.
TEST_F(WindowLogicTest, DoubleClickOnAFileSelectsIt) {
  Start();
  // Nothing is listed yet, so there is no kind whose Select could run.
  main_.OnFileActivated();
  EXPECT_EQ(state_.document_path, "");
  view_.selected = "/sets/a.htm";
  Click({"Button14"});
  main_.OnFileActivated();
  EXPECT_EQ(state_.page_path, "/sets/a.htm");
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button12", "Button15"}));
  // Button3 clears the page path of the first half. Without it the later check for an empty
  // page_path would fail, since selecting a model does not touch that path.
  Click({"Button3", "Button1"});
  view_.selected = "/sets/a.ldr";
  main_.OnFileActivated();
  EXPECT_EQ(state_.document_path, "/sets/a.ldr");
  EXPECT_EQ(state_.page_path, "");
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button5"}));
}

TEST(StartArgumentsTest, HelpVersionAndTheFirstFile) {
  using Action = StartArguments::Action;
  struct Case {
    Names arguments;
    Action action;
    std::string file, text_start;
    std::size_t files_given;
  };
  const Case cases[] = {
      {{}, Action::OpenWindow, "", "", 0},
      {{"set.htm"}, Action::OpenWindow, "set.htm", "", 1},
      {{"--", "-odd.htm"}, Action::OpenWindow, "-odd.htm", "", 1},
      // Two from a file manager: the window opens on the first.
      {{"a.htm", "b.htm", "c.xml"}, Action::OpenWindow, "a.htm", "", 3},
      {{"--help"}, Action::PrintAndExit, "", "Usage: quarvel [FILE...]\n", 0},
      {{"-platform", "offscreen", "-h"}, Action::PrintAndExit, "", "Usage: quarvel [FILE...]\n", 0},
      {{"a.htm", "--version"}, Action::PrintAndExit, "", "quarvel ", 0},
      {{"--bogus"}, Action::UsageError, "", "quarvel: unknown option --bogus", 0},
  };
  for (const Case& c : cases) {
    const StartArguments parsed = ParseStartArguments(c.arguments);
    EXPECT_EQ(parsed.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.file, c.file);
    EXPECT_EQ(parsed.files_given, c.files_given);
    EXPECT_EQ(parsed.text.rfind(c.text_start, 0), 0u) << parsed.text;
  }
  EXPECT_NE(
      ParseStartArguments({"--version"})
          .text.find("\nLicense GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"),
      std::string::npos);
}

TEST(FileMaskTest, PatternsListTheFilesOfTheirKind) {
  struct Case {
    const char* mask;
    const char* name;
    bool listed;
  };
  // An ending of three letters also lists longer ones, so "*.htm" takes e.html, but it does not
  // take a name with a further ending such as e.htm.bak. A question mark stands for exactly one
  // character: "a?c.*" takes abc.txt and not ac.txt. Case and the blanks around a pattern do not
  // count, and an empty mask lists nothing.
  const Case cases[] = {
      {"*.ldr;*.dat;*.mpd", "b.DAT", true},
      {"*.ldr;*.dat;*.mpd", "c.mpd", true},
      {"*.htm", "e.html", true},
      {"*.htm", "e.htm.bak", false},
      {"*.htm", "page.ht", false},
      {"xyz*.xyz", "page.htm", false},
      {"*.lxf", "f.lxfml", true},
      {"a?c.*", "abc.txt", true},
      {"a?c.*", "ac.txt", false},
      {" *.htm ; *.xml", "inv.XML", true},
      {"*.h*", "x.h", true},
      {"", "anything", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileMask(c.mask).Matches(c.name), c.listed) << c.mask << " " << c.name;
}

// The resize rule at the design size, wider, taller, and smaller (which
// scrolls instead): the lists take the room, the gap between them and the
// column right of them stays, and nothing leaves the client.
TEST(MainResizeTest, ListsTakeTheExtraRoomAndTheRestFollowsTheEdges) {
  struct Case {
    int extra_width, extra_height;
    Rect folders, files, first_button, status;
  };
  // With 300 more in width, both lists grow from 217 to 517 and the button moves from 240 to 540.
  // With 101 more in height, the folder list gains 30 and the file list 71, which adds up to 101,
  // and the file list starts 30 lower. A single extra pixel goes to the file list whole. Negative
  // extras give the design's own places.
  const Case cases[] = {
      {0, 0, kFolderList, kFileList, {240, 304, kButtonWidth, kButtonHeight}, kStatusLinePlace},
      {-50, -80, kFolderList, kFileList, {240, 304, kButtonWidth, kButtonHeight}, kStatusLinePlace},
      {300, 0, {8, 32, 517, 177}, {8, 216, 517, 305}, {540, 304, kButtonWidth, kButtonHeight}, {8, 532, 927, 17}},
      {0, 101, {8, 32, 217, 207}, {8, 246, 217, 376}, {240, 304, kButtonWidth, kButtonHeight}, {8, 633, 627, 17}},
      {1, 1, {8, 32, 218, 177}, {8, 216, 218, 306}, {241, 304, kButtonWidth, kButtonHeight}, {8, 533, 628, 17}},
  };
  const auto at = [](const Rect& place, std::string_view name, const Case& c) {
    return Stretched(place, MainAnchor(name), c.extra_width, c.extra_height);
  };
  const auto same = [](const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.extra_width) + "x" + std::to_string(c.extra_height));
    const Rect folders = at(kFolderList, "DirectoryListBox1", c), files = at(kFileList, "FileListBox1", c);
    EXPECT_TRUE(same(folders, c.folders));
    EXPECT_TRUE(same(files, c.files));
    EXPECT_TRUE(same(at({240, 304, kButtonWidth, kButtonHeight}, "Button14", c), c.first_button));
    EXPECT_TRUE(same(at(kStatusLinePlace, kStatusLine, c), c.status));
    // At the design size the gap is 216 - (32 + 177) = 7, and with 101 more in height it is 246 -
    // (32 + 207) = 7 as well.
    EXPECT_EQ(files.top - (folders.top + folders.height), kFileList.top - (kFolderList.top + kFolderList.height));
    // A window smaller than the design scrolls over an area of the full design size, so negative
    // extras count as 0 here.
    const int width = kMainClientWidth + std::max(c.extra_width, 0);
    const int height = kMainClientHeight + std::max(c.extra_height, 0);
    EXPECT_LE(files.top + files.height, height);
    for (const ButtonDesign& button : kButtons) {
      const Rect place = at({button.left, button.top, kButtonWidth, kButtonHeight}, button.name, c);
      // The lists end at 8 + 217 = 225 in the design, and 15 more is 240, the left edge of the
      // first button. The lists must never grow across that space.
      EXPECT_GE(place.left, files.left + files.width + 15) << button.name;
      EXPECT_LE(place.left + place.width, width) << button.name;
      EXPECT_LE(place.top + place.height, height) << button.name;
    }
  }
}

// A window moves into the work area as far as it must, then shrinks to it;
// the work area need not start at 0 (a taskbar on the left or top, a second
// screen).
TEST(MainResizeTest, AWindowIsMovedThenShrunkIntoTheWorkArea) {
  struct Case {
    const char* name;
    Rect window, work_area, fitted;
  };
  const Case cases[] = {
      {"inside already", {100, 50, 700, 600}, {0, 0, 1400, 900}, {100, 50, 700, 600}},
      {"remembered from a smaller scale", {600, 400, 1100, 800}, {0, 0, 1400, 860}, {300, 60, 1100, 800}},
      {"title bar above the top", {20, -20, 800, 600}, {0, 0, 1400, 900}, {20, 0, 800, 600}},
      {"larger than the area", {-30, 10, 1414, 977}, {0, 0, 1400, 860}, {0, 0, 1400, 860}},
      {"left of a second screen", {-500, 100, 640, 480}, {1920, 40, 1280, 984}, {1920, 100, 640, 480}},
      {"no work area told", {5, 5, 640, 480}, {0, 0, 0, 0}, {5, 5, 640, 480}},
  };
  for (const Case& c : cases) {
    const Rect got = FittedInto(c.window, c.work_area);
    EXPECT_TRUE(got.left == c.fitted.left && got.top == c.fitted.top && got.width == c.fitted.width &&
                got.height == c.fitted.height)
        << c.name << ": " << got.left << "," << got.top << " " << got.width << "x" << got.height;
  }
}

TEST(MainResizeTest, TheWindowIsCappedToASmallerScreenOnly) {
  EXPECT_EQ(CappedExtent(643, 1600), 643);
  EXPECT_EQ(CappedExtent(643, 400), 400);
  EXPECT_EQ(CappedExtent(643, 0), 643);  // a screen that tells nothing
}

// The design follows a window's font as dialog units do, across and down
// apart; a font no larger than the design's (at the window's resolution)
// keeps the design's size.
TEST(DesignScaleTest, FollowsALargerFontAndTheResolution) {
  struct Case {
    FontBox font;
    int dpi;
    int client_width, client_height;
  };
  // Each direction is scaled by the font's size over the design's 6 by 13 and rounded to the
  // nearest pixel: 643 * 7 / 6 is 750.2, giving 750, and 530 * 14 / 13 is 570.8, giving 571. At
  // 192 dpi the base font is 12 by 26 and the design is twice as large, so a 9 by 20 font counts
  // as smaller there and leaves 1286 by 1060.
  const Case cases[] = {
      {{6, 13}, 96, 643, 530},      // the design's own font
      {{5, 12}, 96, 643, 530},      // a smaller one
      {{7, 14}, 96, 750, 571},      // a larger one, in Qt's pixels
      {{7, 13}, 96, 750, 530},      // only wider
      {{12, 26}, 192, 1286, 1060},  // the design's font at twice the resolution
      {{9, 20}, 192, 1286, 1060},   // a smaller font there
      {{14, 30}, 192, 1500, 1223},  // a larger one there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.font.letter_width) + "x" + std::to_string(c.font.line_height) + " at " +
                 std::to_string(c.dpi));
    const DesignScale scale(c.font, c.dpi);
    EXPECT_EQ(scale.X(kMainClientWidth), c.client_width);
    EXPECT_EQ(scale.Y(kMainClientHeight), c.client_height);
  }
  EXPECT_EQ(DesignScale().X(kMainClientWidth), kMainClientWidth);
  // The letters of an 8-point dialog font average 6 pixels, as Windows
  // rounds them.
  EXPECT_EQ(AverageLetterWidth(299), 6);
  EXPECT_EQ(AverageLetterWidth(338), 7);
}

// Controls that meet in the design still meet after scaling, whatever the
// rounding of each.
TEST(DesignScaleTest, NeighboursKeepTheirSharedEdges) {
  // Ratios of 7/6 and 15/13 rarely give whole pixels, so rounding comes into play. Scaling left
  // and width separately would open gaps: left 2 and width 2 each become 2 and end at 4, while the
  // edge at 4 scales to 4.67, which is 5.
  const DesignScale scale({7, 15});
  for (std::size_t i = 0; i + 1 < std::size(kButtons); ++i) {
    const ButtonDesign& a = kButtons[i];
    const Rect left = scale.Place({a.left, a.top, kButtonWidth, kButtonHeight});
    // This is not the next button in the table but an imagined one that begins exactly where
    // button a ends, so the test does not depend on how the design spaces its buttons.
    const Rect right = scale.Place({a.left + kButtonWidth, a.top, kButtonWidth, kButtonHeight});
    EXPECT_EQ(left.left + left.width, right.left) << a.name;
  }
  const Rect folders = scale.Place(kFolderList), files = scale.Place(kFileList);
  EXPECT_EQ(files.left, folders.left);
  EXPECT_EQ(files.width, folders.width);
}

// The tray check box lays the next conversion out as a tray; the preview
// shows the model after it and after Select ldr, and Reset clears both. The
// choice comes back at the next start.
TEST_F(WindowLogicTest, TheTrayChoiceLaysOutTheModelWhichThePreviewShows) {
  const std::filesystem::path fixtures = QUARVEL_FIXTURES_DIR;
  quarvel::testing::ScopedEnvironment environment;
  environment.Set("LDRAWDIR", (fixtures / "ldraw-mini").string().c_str());
  Start();
  state_.settings.parts_list_path = (fixtures / "interop/parts.lst").string();
  state_.parts_table.LoadPartsIndex(state_.settings.parts_list_path, RealFileSystem());
  std::filesystem::copy_file(fixtures / "interop/9001-1-sampler.htm", dir_.Path() / "set.htm");
  view_.selected = dir_ / "set.htm";
  view_.SetChecked(kTrayCheckBox, true);
  Click({"Button14", "Button2", "Button15"});
  EXPECT_NE(ReadBytes(dir_ / "set.ldr").find("\r\n0 // Red (4)\r\n"), std::string::npos);
  ASSERT_EQ(view_.pictures.size(), 1u);
  const Picture picture = view_.pictures.back();
  ASSERT_EQ(picture.width, kPreviewWidth);
  ASSERT_EQ(picture.height, kPreviewHeight);
  EXPECT_NE(std::count(picture.rgb.begin(), picture.rgb.end(), 0xF4), static_cast<std::ptrdiff_t>(picture.rgb.size()))
      << "the model's pieces are drawn";

  view_.selected = dir_ / "set.ldr";
  Click({"Button1", "Button6"});
  ASSERT_EQ(view_.pictures.size(), 2u);
  EXPECT_TRUE(view_.pictures.back().rgb == picture.rgb) << "the model selected is the one converted";

  main_.OnClosing();
  Click({"Button3"});
  EXPECT_TRUE(view_.pictures.back().rgb.empty());
  EXPECT_EQ(main_.ChosenConversionOptions().layout, Layout::PerAxis);

  AppState next_state;
  next_state.settings_path = state_.settings_path;
  FakeMainView next;
  MainWindowLogic restarted(next_state, next);
  restarted.Start();
  EXPECT_EQ(restarted.ChosenConversionOptions().layout, Layout::Tray);
}

}  // namespace
}  // namespace quarvel::window_logic::testing
