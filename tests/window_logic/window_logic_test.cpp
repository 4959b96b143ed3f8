// The windows' decisions driven through fake views: the command table, the
// control reset, the languages, the warnings and error boxes, and the
// Preferences rows, Save and close sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_views.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "window_logic/file_mask.h"
#include "window_logic/main_window_logic.h"
#include "window_logic/preferences_logic.h"

namespace quarvel::window_logic::testing {
namespace {

using quarvel::testing::FaultyFileSystem;
using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;
using Names = std::vector<std::string>;

const Names kAlwaysEnabled = {"Button10", "Button11", "Button19", "Button16", "Button3", "Button4", "Button18"};

// The names, with the seven that are always enabled, in design order.
Names WithAlwaysEnabled(Names names) {
  names.insert(names.end(), kAlwaysEnabled.begin(), kAlwaysEnabled.end());
  Names ordered;
  for (const ButtonDesign& button : kButtons) {
    if (std::find(names.begin(), names.end(), button.name) != names.end()) ordered.push_back(button.name);
  }
  return ordered;
}

class WindowLogicTest : public ::testing::Test {
 protected:
  WindowLogicTest() {
    state.SettingsPath = dir / "Quarvel.ini";
    main.AttachPreferences(&preferences);
  }
  // The settings file's bytes, then the window's creation.
  void Start(const std::string& settings = {}) {
    if (!settings.empty()) WriteBytes(state.SettingsPath, settings);
    main.Start();
  }
  void Click(const Names& buttons) {
    for (const std::string& button : buttons) ASSERT_TRUE(main.Click(button)) << button;
  }
  // The enabled buttons in design order, with the seven that always are.
  Names Enabled() const { return view.EnabledButtons(); }

  TempDir dir;
  TAppState state;
  FakeMainView view;
  FakePreferencesView preferences_view;
  MainWindowLogic main{state, view};
  PreferencesLogic preferences{main, preferences_view};
};

TEST_F(WindowLogicTest, StartupControlStepDisablesSelectAndConvert) {
  Start();
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button14", "Button1", "Button8"}));
  EXPECT_EQ(state.Settings, StartupDefaults());
  EXPECT_TRUE(view.errors.empty());
  EXPECT_FALSE(main.Click("Button99"));
}

// Each row: the clicks, the file selected in the list, and the buttons enabled afterwards besides the seven that always are.
TEST_F(WindowLogicTest, CommandTable) {
  struct Case {
    Names clicks;
    std::string selected;
    Names enabled;
    std::string mask;
  };
  const Case cases[] = {
      {{"Button14"}, "", {"Button2"}, "*.htm;*.xml;*.bsx"},
      {{"Button1"}, "", {"Button6"}, "*.ldr;*.dat;*.mpd"},
      {{"Button8"}, "", {"Button9"}, "*.lxf"},
      {{"Button14", "Button2"}, "d/page.htm", {"Button12", "Button15"}, "*.htm;*.xml;*.bsx"},
      {{"Button14", "Button2"}, "", {"Button2"}, "*.htm;*.xml;*.bsx"},
      {{"Button1", "Button6"}, "d/m.ldr", {"Button5"}, "*.ldr;*.dat;*.mpd"},
      {{"Button8", "Button9"}, "d/m.lxf", {"Button7"}, "*.lxf"},
      {{"Button1", "Button6", "Button5"}, "d/m.ldr", {}, "*.ldr;*.dat;*.mpd"},
      {{"Button8", "Button9", "Button7"}, "d/m.lxf", {}, "*.lxf"},
      {{"Button14", "Button2", "Button12"}, "d/page.htm", {"Button12", "Button15"}, "*.htm;*.xml;*.bsx"},
      {{"Button14", "Button3"}, "", {"Button14", "Button1", "Button8", "Button2"}, kNoFilesMask},
  };
  for (const Case& c : cases) {
    FakeMainView fresh;
    view = fresh;
    Start();
    view.selected = c.selected;
    Click(c.clicks);
    SCOPED_TRACE(c.clicks.back());
    EXPECT_EQ(Enabled(), WithAlwaysEnabled(c.enabled));
    EXPECT_EQ(view.mask, c.mask);
  }
}

TEST_F(WindowLogicTest, SelectShowsTheFileNameAndSetsThePaths) {
  Start();
  view.displays[kSelectedDisplay] = "previous";
  view.selected = "C:\\sets\\deep\\page.htm";
  Click({"Button14", "Button2"});
  EXPECT_EQ(view.displays[kSelectedDisplay], "page.htm");
  EXPECT_EQ(state.DocumentPath, view.selected);
  EXPECT_EQ(state.PagePath, view.selected);
  // Nothing selected: both paths emptied, the display and buttons kept.
  view.selected = "";
  view.enabled["Button2"] = true;
  Click({"Button2"});
  EXPECT_EQ(state.PagePath, "");
  EXPECT_EQ(view.displays[kSelectedDisplay], "page.htm");
  EXPECT_TRUE(view.enabled["Button2"]);
  // Select ldr sets only the document path.
  view.selected = "/models/m.ldr";
  view.enabled["Button6"] = true;
  Click({"Button6"});
  EXPECT_EQ(state.DocumentPath, "/models/m.ldr");
  EXPECT_EQ(state.PagePath, "");
}

TEST_F(WindowLogicTest, OpenAndRunCommandsUseTheShellAndShowItsFailure) {
  Start("MLCAD=/opt/mlcad\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=/opt/ldd\r\nLDVIEW=/opt/ldview\r\n"
        "SR3DBUILDER=/opt/sr3d\r\nAUTHOR=\r\n");
  Click({"Button10", "Button11", "Button16", "Button19", "Button12"});
  EXPECT_EQ(view.opened, (Names{"/opt/mlcad", "/opt/ldd", "/opt/ldview", "/opt/sr3d", ""}));
  EXPECT_TRUE(view.errors.empty());
  view.shell_failure = "Cannot open m.ldr: File not found";
  view.enabled["Button5"] = view.enabled["Button7"] = true;
  Click({"Button5"});
  EXPECT_EQ(view.errors, Names{view.shell_failure});
  EXPECT_EQ(view.error_titles, Names{"Quarvel_Converter"});
  EXPECT_FALSE(view.enabled["Button5"] || view.enabled["Button7"]);
}

TEST_F(WindowLogicTest, ResetBringsEveryOptionBackWithoutWarning) {
  Start();
  for (const char* name : {"RadioButton1", "RadioButton6", "RadioButton3", "RadioButton9", "RadioButton11"}) {
    view.SetChecked(name, true);
  }
  view.SetChecked("RadioButton12", true);
  view.scroll["ScrollBar3"] = 2000;
  main.OnStepChanged("ScrollBar3");
  EXPECT_EQ(view.displays["Edit3"], "2000");
  view.enabled["ScrollBar3"] = false;
  const TConversionOptions changed = main.ConversionOptions();
  EXPECT_EQ(changed.Placement.AxisY.Step, 2000);
  EXPECT_TRUE(changed.CreateFavorites);
  state.PagePath = state.DocumentPath = "x";
  view.displays[kSelectedDisplay] = "x";

  Click({"Button14", "Button3"});
  const TConversionOptions reset = main.ConversionOptions();
  const TConversionOptions start;
  EXPECT_EQ(reset.Placement.AxisX.Mode, TAxisMode::Random);
  EXPECT_EQ(reset.Placement.AxisY.Mode, TAxisMode::Increment);
  EXPECT_EQ(reset.Placement.AxisZ.Mode, TAxisMode::Random);
  EXPECT_EQ(reset.Placement.AxisX.Step, 400);
  EXPECT_EQ(reset.Placement.AxisY.Step, 0);
  EXPECT_EQ(reset.PiecesMode, start.PiecesMode);
  EXPECT_EQ(reset.Placement.ColorMode, start.Placement.ColorMode);
  EXPECT_FALSE(reset.CreateFavorites);
  EXPECT_EQ(view.displays["Edit1"] + view.displays["Edit3"] + view.displays["Edit2"], "4000400");
  EXPECT_TRUE(view.enabled["ScrollBar3"]);
  EXPECT_EQ(view.displays[kSelectedDisplay], "");
  EXPECT_TRUE(state.PagePath.empty() && state.DocumentPath.empty());
  EXPECT_TRUE(view.warnings.empty());
}

TEST_F(WindowLogicTest, ConversionErrorKeepsConvertAndNamesTheTitle) {
  Start();
  view.enabled["Button15"] = true;
  Click({"Button15"});
  EXPECT_EQ(view.errors, Names{"No inventory page is selected"});
  EXPECT_EQ(view.error_titles, Names{"Quarvel_Converter"});
  EXPECT_TRUE(view.enabled["Button15"]);
  EXPECT_FALSE(view.enabled["Button13"]);
}

TEST_F(WindowLogicTest, ErrorBoxNamesTheFileOnItsOwnLine) {
  FaultyFileSystem unreadable(1, 5);
  state.Files = &unreadable;
  Start("MLCAD=\r\n");
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_NE(view.errors[0].find("\n" + state.SettingsPath), std::string::npos) << view.errors[0];
  // The sequence stopped before its control step.
  EXPECT_TRUE(view.enabled["Button2"] && view.enabled["Button15"]);
}

TEST_F(WindowLogicTest, ConversionWithoutPartsListWarnsAfterEnablingReport) {
  const std::string none = dir / "none.lst";
  Start("MLCAD=\r\nPARTS=" + none + "\r\n");
  WriteBytes(dir / "set.htm",
             "<html>\n<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n");
  view.selected = dir / "set.htm";
  Click({"Button14", "Button2", "Button15"});
  EXPECT_TRUE(view.errors.empty()) << view.errors[0];
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button12", "Button13"}));
  EXPECT_EQ(state.DocumentPath, dir / "set.txt");
  ASSERT_EQ(view.warnings.size(), 1u);
  EXPECT_EQ(view.warnings[0], "No parts list was found at " + none +
                                  ", so every part was reported missing. Choose your LDraw library's parts.lst "
                                  "with Set Preferences.");
}

TEST_F(WindowLogicTest, LanguagesCaptionBothWindowsAndChooseTheWarning) {
  Start();
  main.ChooseLanguage(Language::Italian);
  EXPECT_FALSE(view.checked["English1"]);
  EXPECT_TRUE(view.checked["Italian1"]);
  EXPECT_EQ(view.captions["RadioButton9"], "pi\xC3\xB9 pezzi per ogni tipo");
  EXPECT_EQ(view.captions["Button3"], "Resetta");
  EXPECT_EQ(preferences_view.captions[""], "Preferenze");
  EXPECT_EQ(preferences_view.captions["Button8"], "Salva Cambiamenti");
  EXPECT_EQ(view.captions.count(""), 0u);  // the main window's title stays
  main.OnFavoritesYesSelected();
  main.ChooseLanguage(Language::English);
  EXPECT_EQ(view.captions["Label5"], "Selected file");
  main.OnFavoritesYesSelected();
  EXPECT_EQ(view.warnings, (Names{"Attenzione ... con questa opzione il file MLC_Favorites.txt sar\xC3\xA0 riscritto",
                                  "Warning ... with this option you will overwrite MLC_Favorites.txt"}));
}

TEST_F(WindowLogicTest, EndClosesAndTheClosingSkipsThePreferencesSequence) {
  Start();
  Click({"Button4"});
  EXPECT_TRUE(view.closed);
  main.OnClosing();
  WriteBytes(state.SettingsPath, "MLCAD=changed\r\n");
  EXPECT_TRUE(preferences.CloseRequested());
  EXPECT_NE(state.Settings.MlcadPath, "changed");
}

TEST_F(WindowLogicTest, ChangeShowsTheLastFileEverChosenInItsRow) {
  Start();
  Click({"Button18"});
  EXPECT_TRUE(preferences_view.shown);
  EXPECT_EQ(preferences_view.displays["Edit2"], StartupDefaults().PartsListPath);
  // Cancelled at first use: the display keeps the configured path.
  ASSERT_TRUE(preferences.Click("Button2"));
  EXPECT_EQ(preferences_view.displays["Edit2"], StartupDefaults().PartsListPath);
  preferences_view.answers = {"/ldraw/parts.lst", ""};
  preferences.Click("Button2");
  preferences_view.displays["Edit2"] = "shown again";
  preferences.Click("Button2");
  EXPECT_EQ(preferences_view.displays["Edit2"], "/ldraw/parts.lst");
  const auto& asked = preferences_view.asked;
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2].filter, "Parts (*.lst)");
  EXPECT_EQ(asked[2].folder, "c:\\Ldraw");
  EXPECT_EQ(asked[2].configured, "shown again");
  EXPECT_EQ(asked[2].remembered, "/ldraw/parts.lst");
  // Another row's dialog remembers nothing of this one.
  preferences.Click("Button1");
  EXPECT_EQ(preferences_view.asked.back().remembered, "");
}

TEST_F(WindowLogicTest, SaveWritesClosesAndResets) {
  Start();
  Click({"Button18"});
  preferences_view.answers = {dir / "parts.lst"};
  WriteBytes(dir / "parts.lst", "3001.dat Brick 2 x 4\n");
  preferences.Click("Button2");
  view.SetChecked("RadioButton9", true);
  ASSERT_TRUE(preferences.Click("Button8"));
  EXPECT_TRUE(view.errors.empty()) << view.errors[0];
  EXPECT_FALSE(preferences_view.shown);
  EXPECT_NE(ReadBytes(state.SettingsPath).find("PARTS=" + (dir / "parts.lst") + "\r\n"), std::string::npos);
  EXPECT_EQ(state.PartsTable.PartsCount(), 1);
  EXPECT_EQ(main.ConversionOptions().PiecesMode, TPiecesMode::OnePiece);
  EXPECT_EQ(Enabled(), WithAlwaysEnabled({"Button14", "Button1", "Button8"}));
}

TEST_F(WindowLogicTest, SaveThatCannotWriteKeepsTheWindowOpen) {
  Start();
  Click({"Button18"});
  view.SetChecked("RadioButton9", true);
  FaultyFileSystem unwritable(1, 5);
  state.Files = &unwritable;
  preferences.Click("Button8");
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_TRUE(preferences_view.shown);
  EXPECT_EQ(main.ConversionOptions().PiecesMode, TPiecesMode::MorePieces);  // no Reset ran
}

TEST_F(WindowLogicTest, ClosingWithoutSavingResetsAndRerunsTheStartup) {
  Start();
  Click({"Button18"});
  view.SetChecked("RadioButton11", true);
  view.enabled["Button15"] = true;
  EXPECT_TRUE(preferences.CloseRequested());
  EXPECT_FALSE(ReadBytes(state.SettingsPath).size() > 0);
  EXPECT_EQ(main.ConversionOptions().Placement.ColorMode, TColorMode::ColorPieces);
  EXPECT_FALSE(view.enabled["Button15"] || view.enabled["Button2"]);
  // A failure in that sequence keeps the window open.
  WriteBytes(state.SettingsPath, "MLCAD=\r\n");
  FaultyFileSystem unreadable(1, 5);
  state.Files = &unreadable;
  EXPECT_FALSE(preferences.CloseRequested());
  EXPECT_EQ(view.errors.size(), 1u);
}

TEST(FileMaskTest, PatternsListTheFilesOfTheirKind) {
  struct Case {
    const char* mask;
    const char* name;
    bool listed;
  };
  const Case cases[] = {
      {"*.ldr;*.dat;*.mpd", "b.DAT", true},  {"*.ldr;*.dat;*.mpd", "c.mpd", true},
      {"*.htm", "e.html", true},             {"*.htm", "e.htm.bak", false},
      {"*.htm", "page.ht", false},           {"xyz*.xyz", "page.htm", false},
      {"*.lxf", "f.lxfml", true},            {"a?c.*", "abc.txt", true},
      {"a?c.*", "ac.txt", false},            {" *.htm ; *.xml", "inv.XML", true},
      {"*.h*", "x.h", true},                 {"", "anything", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileMask(c.mask).Matches(c.name), c.listed) << c.mask << " " << c.name;
}

}  // namespace
}  // namespace quarvel::window_logic::testing
