// SPDX-License-Identifier: GPL-3.0-or-later
// The real Win32 windows driven by window messages, as a user's clicks
// would send them: controls found by id, outputs compared byte for byte
// with the command line's golden files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "control_ids.h"
#include "convert/catalogue/catalogue_import.h"
#include "convert/files/long_path.h"
#include "convert/files/utf16.h"
#include "help_window.h"
#include "info_windows.h"
#include "main_window.h"
#include "message_loop.h"
#include "preferences_window.h"
#include "support/file_conditions.h"
#include "support/temp_dir.h"
#include "user_dialogs.h"
#include "window_logic/folder_source.h"
#include "win32_fakes.h"

namespace quarvel::win32::testing {
namespace {

using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;

// Drives the real main, preferences, help and about windows through window messages and checks
// control texts, enabled states, files on disk and what the fakes recorded. A test that needs the
// windows puts its files into the scratch folder, calls Open with the settings text, then acts
// through Click, Menu, SelectFile or raw messages. SendMessageW returns only after the window has
// handled the message, so results can be checked on the next line without a message loop. The
// windows share state_, shell_ and dialogs_, which tests also read and script directly. The folder
// source tests need no window and never call Open.
std::wstring Text(HWND control) {
  std::wstring text(std::size_t(GetWindowTextLengthW(control)), L'\0');
  // The count includes the terminator, which lands on the string's own closing null; passing only
  // size() would cut off the last character.
  GetWindowTextW(control, text.data(), int(text.size() + 1));
  return text;
}

// The four windows over a scratch folder that is the process's current
// folder, so that the browser column starts in it.
class WindowsTest : public ::testing::Test {
 protected:
  void Open(const std::string& settings) {
    state_.settings_path = dir_ / "Quarvel.ini";
    WriteBytes(state_.settings_path, settings);
    if (previous_.empty()) previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    main_ = std::make_unique<MainWindow>(state_, shell_, dialogs_);
    preferences_ = std::make_unique<PreferencesWindow>(*main_);
    help_ = std::make_unique<HelpWindow>();
    about_.reset(CreateAboutWindow(shell_));
    main_->AttachWindows(preferences_.get(), help_.get(), about_.get());
  }
  ~WindowsTest() override {
    about_.reset();
    help_.reset();
    preferences_.reset();
    main_.reset();
    if (!previous_.empty()) std::filesystem::current_path(previous_);
  }

  HWND Main(const char* name) const { return main_->Control(name); }
  // A click on a button or radio button; a disabled one takes none.
  void Click(HWND window, const char* name) const {
    HWND control = GetDlgItem(window, ControlId(name));
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // in a function that returns void.
    ASSERT_NE(control, nullptr) << name;
    SendMessageW(control, BM_CLICK, 0, 0);
  }
  void Click(const char* name) const { Click(main_->Hwnd(), name); }
  // A menu choice arrives as WM_COMMAND with 0 in the high word and no control handle; a control
  // would send its notification code and its handle there.
  void Menu(const char* item) const { SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId(item), 0), 0); }
  // Selects a file in the file list as a click on it does.
  void SelectFile(const std::wstring& name) const {
    HWND list = Main("FileListBox1");
    ASSERT_NE(SendMessageW(list, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(name.c_str())), LB_ERR);
    // LB_SELECTSTRING moves the selection without notifying the parent, so the notification that a
    // click would cause is sent by hand.
    SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("FileListBox1"), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }
  bool Enabled(const char* name) const { return IsWindowEnabled(Main(name)) != FALSE; }

  TempDir dir_;
  std::filesystem::path previous_;
  AppState state_;
  RecordingShell shell_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<PreferencesWindow> preferences_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<InfoWindow> about_;
};

// The two parts name the folder of expected outputs: "mozilla" and "more" give "mozilla-more". The
// dialect also picks the input page, and "more" makes the test click RadioButton9.
struct GoldenCase {
  const char* dialect;
  const char* pieces;
};

class ClickThroughTest : public WindowsTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ClickThroughTest, ConvertWritesTheGoldenOutputs) {
  const std::string page = std::string("9120-1-") + GetParam().dialect;
  for (const std::string& name : {page + ".htm", std::string("parts.lst")}) {
    std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / name, dir_.Path() / name);
  }
  Open(
      "MLCAD=\r\nPARTS=parts.lst\r\nFAVORITES=MLC_Favorites.txt\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\n"
      "AUTHOR=Golden\r\n");
  ASSERT_TRUE(dialogs_.errors.empty()) << Utf8FromUtf16(dialogs_.errors[0]);
  EXPECT_EQ(main_->Folder(), dir_.Path().wstring());
  EXPECT_EQ(SendMessageW(Main("FileListBox1"), LB_GETCOUNT, 0, 0), 0);
  EXPECT_FALSE(Enabled("Button2"));

  Click("Button14");
  EXPECT_TRUE(Enabled("Button2"));
  EXPECT_FALSE(Enabled("Button14"));
  SelectFile(Utf16FromUtf8(page + ".htm"));
  Click("Button2");
  EXPECT_EQ(Text(Main("Edit5")), (dir_.Path() / Utf16FromUtf8(page + ".htm")).wstring());
  ASSERT_TRUE(Enabled("Button15"));
  if (std::string(GetParam().pieces) == "more") Click("RadioButton9");
  Click("RadioButton12");
  EXPECT_EQ(dialogs_.warnings,
            std::vector<std::wstring>{L"Warning ... with this option you will overwrite MLC_Favorites.txt"});
  Click("RadioButton12");  // already selected: no second warning
  EXPECT_EQ(dialogs_.warnings.size(), 1u);
  state_.random.Seed(2026);
  Click("Button15");
  ASSERT_TRUE(dialogs_.errors.empty()) << Utf8FromUtf16(dialogs_.errors[0]);
  EXPECT_FALSE(Enabled("Button15"));
  EXPECT_TRUE(Enabled("Button13"));

  const std::filesystem::path golden =
      std::filesystem::path(QUARVEL_GOLDEN_DIR) / (std::string(GetParam().dialect) + "-" + GetParam().pieces);
  for (const std::string& name : {page + ".ldr", page + ".inv", page + ".txt", std::string("MLC_Favorites.txt")}) {
    const std::string expected = ReadBytes((golden / name).string());
    ASSERT_FALSE(expected.empty()) << "no golden file " << name;
    EXPECT_TRUE(ReadBytes(dir_ / name) == expected) << name << " differs from the golden file";
  }
  Click("Button13");
  EXPECT_EQ(shell_.opened, std::vector<std::string>{dir_ / (page + ".txt")});
  const std::wstring status = Text(Main("Label90"));
  EXPECT_EQ(status.rfind(Utf16FromUtf8(page + ".htm: "), 0), 0u) << Utf8FromUtf16(status);
  EXPECT_TRUE(status.ends_with(Utf16FromUtf8(" missing -> " + page + ".ldr"))) << Utf8FromUtf16(status);

  // The model changed since, as an LDraw editor saves it: Cancel keeps it.
  const std::string edited = ReadBytes(dir_ / (page + ".ldr")) + "0 my own work\r\n";
  WriteBytes(dir_ / (page + ".ldr"), edited);
  Click("Button3");
  Click("Button14");
  SelectFile(Utf16FromUtf8(page + ".htm"));
  Click("Button2");
  Click("Button15");
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0],
            Utf16FromUtf8(page + ".ldr already exists and was changed since it was converted. Replace it?"));
  EXPECT_EQ(dialogs_.answers_offered, std::vector<std::wstring>{L"&Replace/Cancel"});
  EXPECT_EQ(ReadBytes(dir_ / (page + ".ldr")), edited);
}

// The machine's files, telling each output a run creates.
class WatchedFileSystem : public FileSystem {
 public:
  explicit WatchedFileSystem(std::function<void()> on_create) : on_create_(std::move(on_create)) {}
  bool FileExists(const std::string& path) override { return RealFileSystem().FileExists(path); }
  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    return RealFileSystem().OpenForReading(path);
  }
  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    on_create_();
    return RealFileSystem().Create(path);
  }
  bool SameFile(const std::string& a, const std::string& b) override { return RealFileSystem().SameFile(a, b); }
  std::string Identity(const std::string& path) override { return RealFileSystem().Identity(path); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    return RealFileSystem().FileNamesIn(folder);
  }
  std::vector<std::string> FolderNamesIn(const std::string& folder) override {
    return RealFileSystem().FolderNamesIn(folder);
  }

 private:
  std::function<void()> on_create_;
};

// While the run writes, the window shows the busy cursor, Convert is
// disabled and the line names the page; afterwards the arrow is back.
TEST_F(WindowsTest, AConversionShowsTheBusyCursorWhileItRuns) {
  std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / "9120-1-mozilla.htm",
                             dir_.Path() / "9120-1-mozilla.htm");
  std::vector<std::string> seen;
  WatchedFileSystem files([&] {
    const bool wait_cursor = GetCursor() == LoadCursorW(nullptr, MAKEINTRESOURCEW(32514));  // IDC_WAIT
    seen.push_back(std::string(wait_cursor ? "wait" : "arrow") + (Enabled("Button15") ? "|on|" : "|off|") +
                   Utf8FromUtf16(Text(Main("Label90"))));
  });
  state_.files = &files;
  Open("MLCAD=\r\n");
  Click("Button14");
  SelectFile(L"9120-1-mozilla.htm");
  Click("Button2");
  Click("Button15");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "wait|off|Converting 9120-1-mozilla.htm ...");
  EXPECT_NE(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32514)));
  EXPECT_FALSE(Enabled("Button15"));
}

// The name generator joins with an underscore, giving "mozilla_more", because test names may hold
// only letters, digits and underscores; the golden folder of the same case uses a hyphen.
INSTANTIATE_TEST_SUITE_P(ExamplePages, ClickThroughTest,
                         ::testing::Values(GoldenCase{"mozilla", "more"}, GoldenCase{"explorer", "one"}),
                         [](const auto& info) { return std::string(info.param.dialect) + "_" + info.param.pieces; });

TEST_F(WindowsTest, StepBarsMirrorAndResetBringsTheOptionsBack) {
  Open("MLCAD=\r\n");
  HWND bar = Main("ScrollBar3");
  SendMessageW(main_->Hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2000), reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(Text(Main("Edit3")), L"2000");
  SendMessageW(main_->Hwnd(), WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0), reinterpret_cast<LPARAM>(bar));
  SendMessageW(main_->Hwnd(), WM_HSCROLL, MAKEWPARAM(SB_PAGELEFT, 0), reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(Text(Main("Edit3")), L"1989");
  Click("RadioButton1");
  EXPECT_TRUE(main_->Logic().ChosenConversionOptions().placement.axis_x.mode == AxisMode::Increment);
  EXPECT_FALSE(main_->Logic().ChosenConversionOptions().place_extras);
  Click("CheckBox1");
  EXPECT_TRUE(main_->Logic().ChosenConversionOptions().place_extras);
  EXPECT_EQ(SendMessageW(Main("RadioButton2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Click("Button3");
  EXPECT_EQ(Text(Main("Edit3")), L"0");
  EXPECT_TRUE(main_->Logic().ChosenConversionOptions().placement.axis_x.mode == AxisMode::Random);
  EXPECT_EQ(SendMessageW(Main("RadioButton2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Main("CheckBox1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(WindowsTest, ItalianCaptionsReachBothWindows) {
  Open("MLCAD=\r\n");
  Menu("Italian1");
  HMENU menu = GetMenu(main_->Hwnd());
  EXPECT_TRUE(GetMenuState(menu, UINT(ControlId("Italian1")), MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(menu, UINT(ControlId("English1")), MF_BYCOMMAND) & MF_CHECKED);
  wchar_t popup[32] = {};
  GetMenuStringW(menu, 1, popup, 32, MF_BYPOSITION);
  EXPECT_STREQ(popup, L"&Lingua");
  wchar_t item[32] = {};
  GetMenuStringW(menu, UINT(ControlId("About1")), item, 32, MF_BYCOMMAND);
  EXPECT_STREQ(item, L"Informazioni");
  EXPECT_EQ(Text(Main("RadioButton9")), L"pi\u00f9 pezzi per ogni tipo");
  EXPECT_EQ(Text(Main("Button3")), L"&Resetta");
  EXPECT_EQ(Text(main_->Hwnd()), L"Quarvel Converter");
  EXPECT_EQ(Text(preferences_->Hwnd()), L"Preferenze");
  EXPECT_EQ(Text(preferences_->Control("Button8")), L"&Salva Cambiamenti");
  EXPECT_EQ(Text(preferences_->Control("Label3")), L"&MLCad");
  EXPECT_EQ(Text(help_->Hwnd()), L"Guida");
  // The help page of the language chosen, as text that fits the window.
  const std::wstring help = Text(help_->Control("HelpPage"));
  EXPECT_NE(help.find(L"Convertire un set, passo per passo\r\n----"), std::wstring::npos);
  EXPECT_EQ(help.find(L"<h2>"), std::wstring::npos);
  EXPECT_EQ(Text(about_->Control("Label7")), L"Versione");
  EXPECT_EQ(Text(about_->Control("Label9")),
            L"Distribuito con la GNU General Public License, versione 3 o successiva.");
  main_->Logic().Click("Button15");  // Convert with no page selected
  EXPECT_EQ(dialogs_.errors, std::vector<std::wstring>{L"Nessuna pagina d'inventario \u00e8 selezionata"});
  Click("RadioButton12");
  EXPECT_EQ(dialogs_.warnings, std::vector<std::wstring>{
                                   L"Attenzione ... con questa opzione il file MLC_Favorites.txt sar\u00e0 riscritto"});
}

// The windows show the desktop's own font, and their places grow with it
// so that every caption, in either language, fits its control.
TEST_F(WindowsTest, CaptionsFitInTheDesktopsFont) {
  Open("MLCAD=\r\n");
  NONCLIENTMETRICSW desktop{};
  desktop.cbSize = sizeof(desktop);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(desktop), &desktop, 0));
  for (const char* language : {"Italian1", "English1"}) {
    Menu(language);
    // The Help window holds a page, no caption.
    for (HWND window : {main_->Hwnd(), preferences_->Hwnd(), about_->Hwnd()}) {
      std::vector<HWND> controls;
      EnumChildWindows(
          window,
          [](HWND control, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(control);
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&controls));
      for (HWND control : controls) {
        const std::wstring text = Text(control);
        // The separators are drawn in a small font of their own.
        if (text.empty() || text.front() == L'_') continue;
        SCOPED_TRACE(Utf8FromUtf16(text));
        auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        LOGFONTW shown{};
        ASSERT_NE(GetObjectW(font, sizeof(shown), &shown), 0);
        EXPECT_STREQ(shown.lfFaceName, desktop.lfMessageFont.lfFaceName);
        RECT place{};
        GetClientRect(control, &place);
        wchar_t class_name[16] = {};
        GetClassNameW(control, class_name, 16);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        const bool button = lstrcmpiW(class_name, L"Button") == 0;
        // Edit boxes scroll their text; group boxes have no caption.
        if (!button && lstrcmpiW(class_name, L"Static") != 0) continue;
        if (button && (style & BS_TYPEMASK) == BS_GROUPBOX) continue;
        // Wrapped statics fit when their lines do; the rest is one line.
        const bool wraps = !button && (style & SS_TYPEMASK) == SS_LEFT;
        RECT needed = {0, 0, wraps ? place.right : 0, 0};
        HDC dc = GetDC(control);
        const HGDIOBJ old = SelectObject(dc, font);
        DrawTextW(dc, text.c_str(), int(text.size()), &needed, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        int width = needed.right;
        const LONG type = style & BS_TYPEMASK;
        if (button && (type == BS_AUTORADIOBUTTON || type == BS_AUTOCHECKBOX)) {
          width += GetSystemMetrics(SM_CXMENUCHECK) + 4;
        }
        if (button && type <= BS_DEFPUSHBUTTON) width += 2 * GetSystemMetrics(SM_CXEDGE);
        EXPECT_LE(width, place.right);
        EXPECT_LE(needed.bottom, place.bottom);
      }
    }
  }
}

TEST_F(WindowsTest, PreferencesChangeAndSaveRoundTrip) {
  WriteBytes(dir_ / "parts.lst", "3001.dat Brick 2 x 4\n");
  Open(
      "MLCAD=c:\\mlcad\\mlcad.exe\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\n"
      "AUTHOR=Tester\r\n");
  Click("Button18");
  EXPECT_TRUE(IsWindowVisible(preferences_->Hwnd()));
  EXPECT_EQ(Text(preferences_->Control("Edit1")), L"c:\\mlcad\\mlcad.exe");
  dialogs_.answers = {Utf16FromUtf8(dir_ / "parts.lst")};
  Click(preferences_->Hwnd(), "Button2");
  // The filter holds null characters, so its length is given: 13 for "Parts (*.lst)", 1 null, 5
  // for "*.lst" and 1 null make 20. Built from the pointer alone, the string would end after 13.
  EXPECT_EQ(dialogs_.filters.at(0), std::wstring(L"Parts (*.lst)\0*.lst\0", 20));
  EXPECT_EQ(dialogs_.folders.at(0), L"c:\\Ldraw");
  Click(preferences_->Hwnd(), "Button8");
  ASSERT_TRUE(dialogs_.errors.empty()) << Utf8FromUtf16(dialogs_.errors[0]);
  EXPECT_FALSE(IsWindowVisible(preferences_->Hwnd()));
  // Only the PARTS line may differ from the text given to Open; the order of the keys, the empty
  // values and the CRLF line ends must come back unchanged.
  EXPECT_EQ(ReadBytes(state_.settings_path), "MLCAD=c:\\mlcad\\mlcad.exe\r\nPARTS=" + (dir_ / "parts.lst") +
                                                 "\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\n"
                                                 "AUTHOR=Tester\r\n");
  // Saving also loads the newly chosen parts list into the shared state: its single line makes one
  // part.
  EXPECT_EQ(state_.parts_table.PartsCount(), 1);
  // Escape closes it as the close box does, which writes nothing.
  Click("Button18");
  SendMessageW(preferences_->Hwnd(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(IsWindowVisible(preferences_->Hwnd()));
}

TEST_F(WindowsTest, ReadOnlyOutputShowsTheErrorBoxAndKeepsTheWindowUsable) {
  std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / "9120-1-mozilla.htm",
                             dir_.Path() / "9120-1-mozilla.htm");
  WriteBytes(dir_ / "9120-1-mozilla.ldr", "old model\r\n");
  quarvel::testing::Unwritable read_only(dir_ / "9120-1-mozilla.ldr");
  if (!read_only.Ok()) GTEST_SKIP() << read_only.SkipReason();
  Open("MLCAD=\r\n");
  Click("Button14");
  SelectFile(L"9120-1-mozilla.htm");
  Click("Button2");
  dialogs_.replace = true;  // the old model is not this program's: the user is asked, and replaces it
  Click("Button15");
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], L"File access denied\n" + Utf16FromUtf8(dir_ / "9120-1-mozilla.ldr"));
  EXPECT_EQ(dialogs_.error_titles[0], L"Quarvel Converter");
  EXPECT_TRUE(Enabled("Button15"));
  EXPECT_EQ(ReadBytes(dir_ / "9120-1-mozilla.ldr"), "old model\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "9120-1-mozilla.txt"));
}

TEST_F(WindowsTest, FoldersAreEnteredFromTheListAndAMissingOneIsAnError) {
  std::filesystem::create_directory(dir_.Path() / "sub");
  WriteBytes(dir_ / "sub/inner.htm", "");
  Open("MLCAD=\r\n");
  Click("Button14");
  HWND folders = Main("DirectoryListBox1");
  const auto count = SendMessageW(folders, LB_GETCOUNT, 0, 0);
  SendMessageW(folders, LB_SETCURSEL, count - 1, 0);  // the last row: the one subfolder
  std::filesystem::remove_all(dir_.Path() / "sub");
  SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("DirectoryListBox1"), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(folders));
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(main_->Folder(), dir_.Path().wstring());
  std::filesystem::create_directory(dir_.Path() / "sub");
  WriteBytes(dir_ / "sub/inner.htm", "");
  SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("DirectoryListBox1"), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(folders));
  EXPECT_EQ(main_->Folder(), (dir_.Path() / "sub").wstring());
  EXPECT_EQ(SendMessageW(Main("FileListBox1"), LB_GETCOUNT, 0, 0), 1);
  // A double-click on a file selects it.
  SelectFile(L"inner.htm");
  SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("FileListBox1"), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(Main("FileListBox1")));
  EXPECT_EQ(Text(Main("Edit5")), (dir_.Path() / "sub" / "inner.htm").wstring());
  EXPECT_TRUE(Enabled("Button15"));
}

// From a drive's root down two levels by clicks, as a user reaches their own
// folder: each row's path must outlive the rows that opening it replaces.
TEST_F(WindowsTest, ClicksFromADriveRootReachAUsersFolder) {
  Open("MLCAD=\r\n");
  main_->ShowFolder("C:\\");
  ASSERT_EQ(main_->Folder(), L"C:\\");
  HWND folders = Main("DirectoryListBox1");
  // Selects a row and sends the notification that a click causes. Opening a folder refills the
  // list, so row numbers taken before a click mean nothing after it.
  const auto click = [&](LRESULT row) {
    SendMessageW(folders, LB_SETCURSEL, WPARAM(row), 0);
    SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("DirectoryListBox1"), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(folders));
  };
  // Rows are indented by depth; a folder directly under the drive has two leading spaces, which an
  // exact search must include.
  const auto users = SendMessageW(folders, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(L"  users"));
  ASSERT_NE(users, LB_ERR);
  click(users);
  ASSERT_EQ(main_->Folder(), L"C:\\users");
  const auto last = SendMessageW(folders, LB_GETCOUNT, 0, 0) - 1;
  // The length excludes the terminator, which LB_GETTEXT writes over the string's own closing
  // null. The name is read before the click because the click replaces the rows.
  std::wstring name(std::size_t(SendMessageW(folders, LB_GETTEXTLEN, WPARAM(last), 0)), L'\0');
  SendMessageW(folders, LB_GETTEXT, WPARAM(last), reinterpret_cast<LPARAM>(name.data()));
  name.erase(0, name.find_first_not_of(L' '));
  click(last);
  EXPECT_EQ(main_->Folder(), L"C:\\users\\" + name);
  EXPECT_TRUE(dialogs_.errors.empty());
}

// A click on a folder opens it; the arrow keys only move the selection; the
// second press of a double-click does not open a folder of the new list.
TEST_F(WindowsTest, AClickOnAFolderOpensItAndTheArrowKeysDoNot) {
  std::filesystem::create_directory(dir_.Path() / "a");
  std::filesystem::create_directory(dir_.Path() / "b");
  std::filesystem::create_directory(dir_.Path() / "b/inner");
  Open("MLCAD=\r\n");
  HWND folders = Main("DirectoryListBox1");
  const auto count = SendMessageW(folders, LB_GETCOUNT, 0, 0);
  SendMessageW(folders, LB_SETCURSEL, count - 2, 0);  // "a"
  // A list box reports a selection change for arrow keys as well as for clicks, so the window has
  // to tell the two apart for the folder to stay the same here.
  SendMessageW(folders, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageW(folders, LB_GETCURSEL, 0, 0), count - 1);
  EXPECT_EQ(main_->Folder(), dir_.Path().wstring());

  RECT row{};
  SendMessageW(folders, LB_GETITEMRECT, WPARAM(count - 1), reinterpret_cast<LPARAM>(&row));  // "b"
  // The row's rectangle is in the list's client coordinates, which is also what mouse messages
  // carry; the middle of the row avoids its borders.
  const LPARAM point = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
  SendMessageW(folders, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(folders, WM_LBUTTONUP, 0, point);
  EXPECT_EQ(main_->Folder(), (dir_.Path() / "b").wstring());
  SendMessageW(folders, LB_SETCURSEL, SendMessageW(folders, LB_GETCOUNT, 0, 0) - 1, 0);  // "inner"
  // The same notification opens a folder when no click came before it; here it follows a click
  // that has just replaced the list, so it must be ignored.
  SendMessageW(main_->Hwnd(), WM_COMMAND, MAKEWPARAM(ControlId("DirectoryListBox1"), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(folders));
  EXPECT_EQ(main_->Folder(), (dir_.Path() / "b").wstring());
}

// The main window is resizable: the lists take the room, the buttons keep
// their distance to the right edge, and the size comes back at the next
// start; it is never made smaller than the design.
TEST_F(WindowsTest, ResizingGrowsTheListsAndIsRemembered) {
  Open("MLCAD=\r\n");
  const auto rect_of = [this](const char* name) {
    RECT r{};
    GetWindowRect(Main(name), &r);
    MapWindowPoints(nullptr, main_->Hwnd(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  RECT window{};
  GetWindowRect(main_->Hwnd(), &window);
  const int width = window.right - window.left, height = window.bottom - window.top;
  const RECT files = rect_of("FileListBox1"), folders = rect_of("DirectoryListBox1"), end = rect_of("Button4");
  SetWindowPos(main_->Hwnd(), nullptr, 0, 0, width + 200, height + 100, SWP_NOMOVE | SWP_NOZORDER);
  const RECT wider_files = rect_of("FileListBox1"), wider_folders = rect_of("DirectoryListBox1");
  EXPECT_EQ(wider_files.right - wider_files.left, files.right - files.left + 200);
  EXPECT_EQ(wider_folders.right - wider_folders.left, folders.right - folders.left + 200);
  EXPECT_EQ((wider_files.bottom - wider_folders.top) - (files.bottom - folders.top), 100);
  EXPECT_EQ(rect_of("Button4").left, end.left + 200);
  EXPECT_EQ(rect_of("Button4").top, end.top);
  // The preview takes the height given, below the buttons.
  const RECT preview = rect_of(window_logic::kPreviewName);
  EXPECT_EQ(preview.bottom - preview.top, 100);
  EXPECT_GE(preview.top, rect_of("Button4").bottom);
  Click(window_logic::kTrayCheckBox);
  EXPECT_EQ(main_->Logic().ChosenConversionOptions().layout, Layout::Tray);

  main_->Logic().OnClosing();
  preferences_.reset();
  main_ = std::make_unique<MainWindow>(state_, shell_, dialogs_);
  GetWindowRect(main_->Hwnd(), &window);
  EXPECT_EQ(window.right - window.left, width + 200);
  EXPECT_EQ(window.bottom - window.top, height + 100);
  SetWindowPos(main_->Hwnd(), nullptr, 0, 0, width / 2, height / 2, SWP_NOMOVE | SWP_NOZORDER);
  GetWindowRect(main_->Hwnd(), &window);
  EXPECT_EQ(window.right - window.left, width);
  EXPECT_EQ(window.bottom - window.top, height);
}

// Run at 96, 144 and 192 dpi (a Wine prefix for each, see CMakeLists.txt):
// every window, shown or only made, lies inside the work area, also when the
// main window remembers a place taken at a smaller scale that now runs off
// the screen; a window larger than the area scrolls.
TEST_F(WindowsTest, EveryWindowLiesInsideTheWorkArea) {
  // As quarvel.exe's manifest asks, so that the windows see the desktop's dpi.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
  const RECT work = monitor.rcWork;
  for (const bool remembered : {false, true}) {
    if (remembered) {
      // Wider than the work area and reaching past its right and bottom edges.
      const long width = work.right - work.left, height = work.bottom - work.top;
      WriteBytes(dir_ / "quarvel-state.ini", "placement=" + std::to_string(width / 2) + " " +
                                                 std::to_string(height / 2) + " " + std::to_string(width * 3 / 2) +
                                                 " " + std::to_string(height * 3 / 2) + "\r\n");
    }
    Open("MLCAD=\r\n");
    const UINT dpi = GetDpiForWindow(main_->Hwnd());
    SCOPED_TRACE(std::to_string(dpi) + " dpi, work area " + std::to_string(work.right - work.left) + "x" +
                 std::to_string(work.bottom - work.top) + (remembered ? ", a place remembered" : ""));
    const auto inside = [&work](HWND window, const char* name) {
      RECT place{};
      GetWindowRect(window, &place);
      EXPECT_TRUE(place.left >= work.left && place.top >= work.top && place.right <= work.right &&
                  place.bottom <= work.bottom)
          << name << " at " << place.left << "," << place.top << " to " << place.right << "," << place.bottom;
    };
    for (const bool shown : {false, true}) {
      if (shown) {
        ShowWindow(main_->Hwnd(), SW_SHOWNORMAL);
        preferences_->ShowAndRaise();
        help_->ShowAndRaise();
        about_->ShowAndRaise();
      }
      inside(main_->Hwnd(), "the main window");
      inside(preferences_->Hwnd(), "Preferences");
      inside(help_->Hwnd(), "Help");
      inside(about_->Hwnd(), "About");
    }
    // Preferences is sized and scrolled as the main window is.
    EXPECT_NE(GetWindowLongW(preferences_->Hwnd(), GWL_STYLE) & WS_THICKFRAME, 0);
    // The help page scrolls itself: it fills the help window's client, which
    // shows no bars of its own beside the page's.
    RECT help_client{}, page{};
    GetClientRect(help_->Hwnd(), &help_client);
    GetWindowRect(help_->Control("HelpPage"), &page);
    MapWindowPoints(nullptr, help_->Hwnd(), reinterpret_cast<POINT*>(&page), 2);
    EXPECT_TRUE(page.left >= 0 && page.top >= 0 && page.right <= help_client.right && page.bottom <= help_client.bottom)
        << "the help page reaches " << page.right << "," << page.bottom << " in a client of " << help_client.right
        << "x" << help_client.bottom;
    EXPECT_GT(page.right, help_client.right * 9 / 10);
    EXPECT_EQ(GetWindowLongW(help_->Hwnd(), GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    RECT client{};
    GetClientRect(main_->Hwnd(), &client);
    RECT end{};
    GetWindowRect(Main("Button4"), &end);
    MapWindowPoints(nullptr, main_->Hwnd(), reinterpret_cast<POINT*>(&end), 2);
    const bool cut = end.right > client.right || end.bottom > client.bottom;
    const LONG style = GetWindowLongW(main_->Hwnd(), GWL_STYLE);
    EXPECT_TRUE(!cut || (style & (WS_VSCROLL | WS_HSCROLL)) != 0) << "End is cut off and nothing scrolls";
    about_.reset();
    help_.reset();
    preferences_.reset();
    main_.reset();
  }
}

// Preferences follows a larger window as the main window does: the path
// boxes widen, the buttons keep to the right edge, the labels stay.
TEST_F(WindowsTest, PreferencesWidensItsPathBoxes) {
  Open("MLCAD=\r\n");
  HWND window = preferences_->Hwnd();
  const auto place_of = [window](const char* name) {
    RECT r{};
    GetWindowRect(GetDlgItem(window, ControlId(name)), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  const RECT path = place_of("Edit2"), save = place_of("Button8"), label = place_of("Label5");
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 150, outer.bottom - outer.top + 40,
               SWP_NOMOVE | SWP_NOZORDER);
  RECT wider{};
  GetClientRect(window, &wider);
  EXPECT_EQ(wider.right, client.right + 150);
  EXPECT_EQ(place_of("Edit2").right - place_of("Edit2").left, path.right - path.left + 150);
  EXPECT_EQ(wider.right - place_of("Button8").left, client.right - save.left);
  EXPECT_EQ(place_of("Label5").left, label.left);
  EXPECT_EQ(place_of("Label5").right, label.right);
}

// The replace box of the system, its buttons captioned as the window's
// language says; Cancel keeps the model.
TEST(ReplaceBoxTest, TheButtonsReadReplaceAndCancel) {
  struct Seen {
    std::wstring ok, cancel;
  } seen;
  std::thread answer([&seen] {
    for (int attempt = 0; attempt < 500; ++attempt) {
      if (HWND box = FindWindowW(L"#32770", L"Quarvel_Converter")) {
        seen.ok = Text(GetDlgItem(box, IDOK));
        seen.cancel = Text(GetDlgItem(box, IDCANCEL));
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      Sleep(20);
    }
  });
  const bool replace = SystemDialogs().AskReplace(nullptr, L"Quarvel_Converter", L"set.ldr already exists. Replace it?",
                                                  L"&Sostituisci", L"Annulla");
  answer.join();
  EXPECT_FALSE(replace);
  EXPECT_EQ(seen.ok, L"&Sostituisci");
  EXPECT_EQ(seen.cancel, L"Annulla");
}

TEST_F(WindowsTest, EnterPressesTheFocusedButtonAndEscapeClosesPreferences) {
  Open("MLCAD=\r\n");
  ShowWindow(main_->Hwnd(), SW_SHOW);
  Click("Button14");
  ASSERT_FALSE(Enabled("Button14"));
  SetFocus(Main("Button3"));
  // The message is built by hand as if taken from the queue and goes to the focused button.
  // Button14, disabled just before, shows by its return that Button3 was pressed.
  MSG enter{Main("Button3"), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_TRUE(HandleKeyboard(enter, {main_->Hwnd(), preferences_->Hwnd()}));
  EXPECT_TRUE(Enabled("Button14"));  // Reset ran
  Click("Button18");
  // Addressed to an edit box inside the preferences window, so the window to close has to be found
  // from its child.
  MSG escape{preferences_->Control("Edit1"), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
  EXPECT_TRUE(HandleKeyboard(escape, {main_->Hwnd(), preferences_->Hwnd()}));
  EXPECT_FALSE(IsWindowVisible(preferences_->Hwnd()));
  ShowWindow(main_->Hwnd(), SW_HIDE);
}

// The Database menu's command by its Ctrl key: the dialog's list offers the
// fixture's sets as the user types, and the set is written into the folder
// the window shows.
TEST_F(WindowsTest, ASetByNumberIsConvertedIntoTheFolderShown) {
  std::filesystem::copy(std::filesystem::path(QUARVEL_FIXTURES_DIR) / "rebrickable", dir_.Path() / "download");
  state_.rebrickable_database = dir_ / "rebrickable.sqlite";
  ImportRebrickable(dir_ / "download", state_.rebrickable_database, nullptr);
  Open("MLCAD=\r\n");
  wchar_t item[64] = {};
  GetMenuStringW(GetMenu(main_->Hwnd()), UINT(ControlId("SetByNumber1")), item, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(item), L"Convert a set b&y number...");
  dialogs_.typed = {L"912", L"police"};
  dialogs_.set_answer = L"9120";
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  MSG ctrl_n{Main("Button3"), WM_KEYDOWN, 'N', 0, 0, {}};
  EXPECT_TRUE(HandleKeyboard(ctrl_n, {main_->Hwnd(), preferences_->Hwnd()}));
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  ASSERT_TRUE(dialogs_.errors.empty()) << Utf8FromUtf16(dialogs_.errors[0]);
  EXPECT_EQ(dialogs_.set_titles, std::vector<std::wstring>{L"Convert a set by number"});
  ASSERT_EQ(dialogs_.offered.size(), 2u);
  EXPECT_EQ(dialogs_.offered[0], (std::vector<std::string>{"9120-1 Police Station", "9121-1 Police Car"}));
  EXPECT_EQ(dialogs_.offered[1].front(), "1000-1 Big Box, with a Police Station");
  for (const char* output : {"9120-1.ldr", "9120-1.inv", "9120-1.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() / output)) << output;
  }
  const std::string status = Utf8FromUtf16(Text(Main("Label90")));
  EXPECT_EQ(status.rfind("9120-1: ", 0), 0u) << status;
  EXPECT_TRUE(Enabled("Button13"));
  // In Italian, a model not this window's asks first; kept, it is untouched.
  Menu("Italian1");
  GetMenuStringW(GetMenu(main_->Hwnd()), UINT(ControlId("SetByNumber1")), item, 64, MF_BYCOMMAND);
  EXPECT_EQ(Utf8FromUtf16(item), "Con&verti un set per numero...");
  WriteBytes(dir_ / "9120-1.ldr", "0 my own work\r\n");
  dialogs_.typed.clear();
  Menu("SetByNumber1");
  EXPECT_EQ(dialogs_.set_titles.back(), L"Converti un set per numero");
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(ReadBytes(dir_ / "9120-1.ldr"), "0 my own work\r\n");
}

// A key as the keyboard gives it: down and up, posted to the focused
// control (to the active window when none has the focus, as Windows does),
// then every waiting message taken through the program's own message loop.
void Press(UINT key, const std::vector<HWND>& windows, bool alt = false) {
  HWND target = GetFocus() != nullptr ? GetFocus() : GetActiveWindow();
  const LPARAM down = 1 | LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (alt ? 1 << 29 : 0);
  PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
  PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key, down | LPARAM(0xC0000000));
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (HandleKeyboard(message, windows)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The keyboard alone: Alt+V lists the pages and hands the focus to the file
// list, the arrows and Enter select a page and the focus goes on to Convert,
// which that Enter does not press and the next one does; Enter in the folder
// list opens the folder; after every key some control of the window has the
// focus.
TEST_F(WindowsTest, TheKeyboardAloneSelectsAPageAndOpensAFolder) {
  // Windows of other tests shown at the same time in one Wine prefix take the
  // foreground and with it the focus, so this runs in a prefix of its own.
  if (std::getenv("QUARVEL_WINE_OWN_PREFIX") == nullptr) GTEST_SKIP() << "runs in a Wine prefix of its own";
  const std::filesystem::path examples = QUARVEL_EXAMPLES_DIR;
  for (const char* name : {"a.htm", "b.htm"}) std::filesystem::copy_file(examples / "9120-1-mozilla.htm", dir_ / name);
  std::filesystem::copy_file(examples / "parts.lst", dir_ / "parts.lst");
  std::filesystem::create_directory(dir_.Path() / "inner");
  Open("MLCAD=\r\nPARTS=parts.lst\r\n");
  ShowWindow(main_->Hwnd(), SW_SHOW);
  const std::vector<HWND> windows = {main_->Hwnd(), preferences_->Hwnd()};
  SetFocus(Main("Button14"));
  struct Step {
    UINT key;
    bool alt;
    const char* focus;  // nullptr: any control of the main window
  };
  const auto press = [&](const Step& step) {
    Press(step.key, windows, step.alt);
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr) << "nothing has the focus after key " << step.key;
    EXPECT_TRUE(IsChild(main_->Hwnd(), focus)) << "key " << step.key;
    if (step.focus != nullptr) {
      EXPECT_EQ(focus, Main(step.focus)) << "key " << step.key << ", " << step.focus;
    }
  };
  for (const Step& step : {Step{'V', true, "FileListBox1"}, Step{VK_DOWN, false, "FileListBox1"},
                           Step{VK_UP, false, "FileListBox1"}, Step{VK_RETURN, false, "Button15"}}) {
    press(step);
  }
  EXPECT_FALSE(Enabled("Button14"));
  EXPECT_EQ(Text(Main("Edit5")), (dir_.Path() / "a.htm").wstring());
  EXPECT_TRUE(Enabled("Button15"));
  EXPECT_FALSE(Enabled("Button13"));      // nothing converted
  press({VK_RETURN, false, "Button13"});  // Convert, then on to Report
  EXPECT_TRUE(std::filesystem::exists(dir_ / "a.ldr"));
  for (const Step& step : {Step{VK_TAB, false, nullptr}, Step{VK_ESCAPE, false, nullptr}, Step{VK_TAB, false, nullptr},
                           Step{VK_ESCAPE, false, nullptr}}) {
    press(step);
  }

  HWND folders = Main("DirectoryListBox1");
  SetFocus(folders);
  SendMessageW(folders, LB_SETCURSEL, SendMessageW(folders, LB_GETCOUNT, 0, 0) - 1, 0);  // "inner"
  press({VK_RETURN, false, "DirectoryListBox1"});
  EXPECT_EQ(main_->Folder(), (dir_.Path() / "inner").wstring());
  press({VK_ESCAPE, false, nullptr});
  ShowWindow(main_->Hwnd(), SW_HIDE);
}

TEST(FolderSourceTest, RootsParentsAndJoins) {
  struct Case {
    const char* path;
    const char* root;
    const char* parent;
  };
  // A root is its own parent, a trailing backslash does not count as a level, and a network share
  // acts as a drive: "C:\sets\2024\" has the parent "C:\sets", while "\\server\share" stays at the
  // share.
  const Case cases[] = {
      {"C:\\", "C:\\", "C:\\"},
      {"C:\\sets", "C:\\", "C:\\"},
      {"C:\\sets\\2024\\", "C:\\", "C:\\sets"},
      {"\\\\server\\share", "\\\\server\\share\\", "\\\\server\\share\\"},
      {"\\\\server\\share\\sets\\old", "\\\\server\\share\\", "\\\\server\\share\\sets"},
  };
  const auto source = window_logic::SystemFolderSource();
  for (const Case& c : cases) {
    EXPECT_EQ(source->DriveOf(c.path), c.root) << c.path;
    EXPECT_EQ(source->ParentOf(c.path), c.parent) << c.path;
  }
  // Join adds a backslash only where the folder does not end in one already.
  EXPECT_EQ(source->Join("C:\\", "a.htm"), "C:\\a.htm");
  EXPECT_EQ(source->Join("C:\\sets", "a.htm"), "C:\\sets\\a.htm");
}

TEST_F(WindowsTest, FoldersDeeperThan260CharactersAreListed) {
  std::filesystem::path deep = dir_.Path();
  // Each level adds 41 characters, a separator and 40 letters. From a scratch path of 50, six
  // levels give 296 and a seventh gives 337, which ends the loop; each single name stays short
  // enough for the file system.
  for (int level = 0; deep.wstring().size() < 300; ++level) deep /= std::wstring(40, wchar_t(L'a' + level));
  std::filesystem::create_directories(SystemPath(Utf8FromUtf16(deep.wstring())));
  const std::wstring page = SystemPath(Utf8FromUtf16((deep / L"page.htm").wstring()));
  HANDLE file = CreateFileW(page.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // List is given the plain path, not the SystemPath form used to create the folders, so handling
  // the length is its own task.
  EXPECT_EQ(window_logic::SystemFolderSource()->List(Utf8FromUtf16(deep.wstring())).files,
            std::vector<std::string>{"page.htm"});
  // The scratch folder's own removal stops at paths this long: undo by hand.
  DeleteFileW(page.c_str());
  // Goes from the innermost folder outwards, because RemoveDirectoryW removes only empty folders,
  // and stops before the scratch folder itself.
  for (std::filesystem::path folder = deep; folder != dir_.Path(); folder = folder.parent_path()) {
    RemoveDirectoryW(SystemPath(Utf8FromUtf16(folder.wstring())).c_str());
  }
}

}  // namespace
}  // namespace quarvel::win32::testing
