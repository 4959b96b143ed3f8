// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's set command over the hand-made Rebrickable download:
// without a database, an unknown set, a set converted into the folder shown,
// the replace question and the Italian words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert/catalogue/catalogue_import.h"
#include "fake_views.h"
#include "support/temp_dir.h"
#include "window_logic/main_window_logic.h"

namespace quarvel::window_logic::testing {
namespace {

namespace fs = std::filesystem;
using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;
using Names = std::vector<std::string>;

// Drives the set command end to end: each test scripts an answer in the fake view, calls
// ConvertSetByNumber() and checks the recorded messages and the files on disk. The fixture puts
// settings, database and output folder in one scratch directory, and the database file is only
// created when a test calls Import(). The window logic holds the same state and view objects that
// the tests change, so a language, an answer or the remembered state can be altered between two
// commands.
class SetConversionTest : public ::testing::Test {
 protected:
  SetConversionTest() {
    // Both paths are set before Start(), so the logic starts on the scratch directory's files.
    state_.settings_path = dir_ / "Quarvel.ini";
    state_.rebrickable_database = dir_ / "rebrickable.sqlite";
    fs::create_directory(dir_.Path() / "shown");
    main_.Start();
    // Set after Start(), so this folder replaces whichever one starting up left in the view.
    view_.folder = dir_ / "shown";
  }
  void Import() {
    // The import reads a scratch copy of the fixtures. Call this once per test: fs::copy without
    // options fails on files that already exist.
    fs::copy(fs::path(QUARVEL_FIXTURES_DIR) / "rebrickable", dir_.Path() / "download");
    ImportRebrickable(dir_ / "download", state_.rebrickable_database, nullptr);
  }
  std::string Shown(const std::string& name) const { return (dir_.Path() / "shown" / name).string(); }

  // Declared first and so destroyed last: the directory outlives the state, view and logic that
  // use its paths. main_ comes last because it is built from state_ and view_.
  TempDir dir_;
  AppState state_;
  FakeMainView view_;
  MainWindowLogic main_{state_, view_};
};

TEST_F(SetConversionTest, WithoutADatabaseTheCommandSaysHowToGetOne) {
  view_.set_answer = "9120";
  main_.ConvertSetByNumber();
  // The answer set above is not used: the missing database stops the command before it asks for a
  // set.
  EXPECT_TRUE(view_.set_questions.empty());
  ASSERT_EQ(view_.warnings.size(), 1u);
  EXPECT_NE(view_.warnings[0].find("quarvel-convert --import-rebrickable FOLDER"), std::string::npos);
  EXPECT_NE(view_.warnings[0].find("rebrickable.com/downloads"), std::string::npos);
  EXPECT_NE(view_.warnings[0].find(state_.rebrickable_database), std::string::npos);
  main_.ChooseLanguage(Language::Italian);
  main_.ConvertSetByNumber();
  // The English warning is still in the list, so the Italian one is at index 1.
  ASSERT_EQ(view_.warnings.size(), 2u);
  EXPECT_NE(view_.warnings[1].find("quarvel-convert --import-rebrickable CARTELLA"), std::string::npos);
  EXPECT_TRUE(view_.errors.empty());
}

// The field offers numbers by their start and names by any part; the
// answer's first word is the number, and "9120" means "9120-1".
TEST_F(SetConversionTest, ASetIsConvertedIntoTheFolderShown) {
  Import();
  view_.typed = {"912", "police", " "};
  view_.set_answer = "9120 Police Station";
  main_.ConvertSetByNumber();
  // The message after << is evaluated only when the assertion fails, so errors[0] is not read from
  // an empty list.
  ASSERT_TRUE(view_.errors.empty()) << view_.errors[0];
  EXPECT_EQ(view_.set_questions, Names{"Convert a set by number|Set number or name (9120 means 9120-1):|OK/Cancel"});
  ASSERT_EQ(view_.offered.size(), 3u);
  EXPECT_EQ(view_.offered[0], (Names{"9120-1 Police Station", "9121-1 Police Car"}));
  // Typed "police" finds "Police", so case does not matter, and 1000-1 is offered although its
  // name has the word near the end.
  EXPECT_EQ(view_.offered[1],
            (Names{"1000-1 Big Box, with a Police Station", "9120-1 Police Station", "9121-1 Police Car"}));
  EXPECT_EQ(view_.offered[2], Names{});
  for (const char* output : {"9120-1.ldr", "9120-1.inv", "9120-1.txt"})
    EXPECT_TRUE(fs::exists(Shown(output))) << output;
  EXPECT_NE(ReadBytes(Shown("9120-1.ldr")).find("Police Station"), std::string::npos);
  // rfind with position 0 can match only at the start, so a result of 0 means the status begins
  // with "9120-1: ".
  EXPECT_EQ(view_.status.rfind("9120-1: ", 0), 0u) << view_.status;
  EXPECT_NE(view_.status.find("-> 9120-1.ldr"), std::string::npos) << view_.status;
  EXPECT_EQ(view_.folder, dir_ / "shown");
  // Counted since the view was made, so this also requires that Start() did not refresh the list.
  EXPECT_EQ(view_.refreshes, 1);
  EXPECT_TRUE(view_.enabled["Button13"]);
  // Convert stays as it was: no page is selected.
  EXPECT_FALSE(view_.enabled["Button15"]);
  EXPECT_FALSE(view_.busy);
}

TEST_F(SetConversionTest, AnUnknownSetNamesTheNearestAndWritesNothing) {
  Import();
  const std::string status = view_.status;
  // "2001" is completed to "2001-1" before the search, and the error must show that form together
  // with the near match 2000-1.
  for (const char* answer : {"2001", "3000-1"}) {
    view_.set_answer = answer;
    main_.ConvertSetByNumber();
  }
  ASSERT_EQ(view_.errors.size(), 2u);
  EXPECT_NE(view_.errors[0].find("2001-1"), std::string::npos);
  EXPECT_NE(view_.errors[0].find("2000-1 Two Versions"), std::string::npos);
  EXPECT_NE(view_.errors[1].find("3000-1"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir_.Path() / "shown"));
  EXPECT_EQ(view_.status, status);
}

TEST_F(SetConversionTest, CancelAndABlankAnswerDoNothing) {
  Import();
  // No value stands for a cancelled dialog and two spaces for a blank answer; both must end
  // without an error.
  for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("  ")}) {
    view_.set_answer = answer;
    main_.ConvertSetByNumber();
  }
  // Two questions show that the command got past the database check and stopped at the answer.
  EXPECT_EQ(view_.set_questions.size(), 2u);
  EXPECT_TRUE(view_.errors.empty());
  EXPECT_TRUE(fs::is_empty(dir_.Path() / "shown"));
}

// A model of that number already in the folder is the user's until the
// user says otherwise; the question and the kept model in both languages.
TEST_F(SetConversionTest, AnExistingModelIsReplacedOnlyWhenTheUserSaysSo) {
  Import();
  struct Case {
    Language language;
    bool replace;
    const char* question;
    const char* status_start;
  };
  const Case cases[] = {
      {Language::English, false, "9120-1.ldr already exists. Replace it?", "9120-1.ldr kept"},
      {Language::Italian, false, "9120-1.ldr esiste gi\xC3\xA0. Sostituirlo?", "9120-1.ldr conservato"},
      {Language::English, true, "9120-1.ldr already exists. Replace it?", "9120-1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // Rewritten for each case so that the comparison below starts from the user's own text.
    WriteBytes(Shown("9120-1.ldr"), "0 my own work\r\n");
    // Forgets what earlier conversions left in the remembered state, so the file counts as the
    // user's and the question is asked again.
    state_.remembered = StateFile();
    main_.ChooseLanguage(c.language);
    view_.questions.clear();
    view_.replace = c.replace;
    view_.set_answer = "9120-1";
    main_.ConvertSetByNumber();
    EXPECT_EQ(view_.questions, Names{c.question});
    EXPECT_EQ(view_.status.rfind(c.status_start, 0), 0u) << view_.status;
    // The text must be unchanged exactly when the answer was no: equal for the first two cases,
    // different for the third.
    EXPECT_EQ(ReadBytes(Shown("9120-1.ldr")) == "0 my own work\r\n", !c.replace);
  }
  // This window's own model is replaced without a question.
  view_.questions.clear();
  // Relies on the replacing case running last: its model is on disk and still remembered, and the
  // answer is still "9120-1".
  main_.ConvertSetByNumber();
  EXPECT_TRUE(view_.questions.empty());
}

TEST_F(SetConversionTest, TheDialogSpeaksItalian) {
  Import();
  main_.ChooseLanguage(Language::Italian);
  view_.set_answer = "9121";
  main_.ConvertSetByNumber();
  EXPECT_EQ(view_.set_questions,
            Names{"Converti un set per numero|Numero o nome del set (9120 vuol dire 9120-1):|OK/Annulla"});
  EXPECT_TRUE(fs::exists(Shown("9121-1.ldr")));
  // Choosing the language must also recaption the menus; an item left out would read as an empty
  // string here.
  EXPECT_EQ(view_.captions[kSetByNumberItem.name], "Con&verti un set per numero...");
  EXPECT_EQ(view_.captions[kDatabaseMenu.name], "&Banca dati");
}

}  // namespace
}  // namespace quarvel::window_logic::testing
