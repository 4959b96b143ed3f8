// SPDX-License-Identifier: GPL-3.0-or-later
// The browser column's rows and moves over a made-up tree, and the system's
// folder source over a scratch folder.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "support/temp_dir.h"
#include "window_logic/folder_browser.h"
#include "window_logic/main_layout.h"

namespace quarvel::window_logic::testing {
namespace {

using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;
using Names = std::vector<std::string>;

// Folders by path, "/" the root; a path outside the map cannot be listed.
// Paths are long enough that no string keeps them inside itself, so a
// reference to a row that was replaced reads freed memory.
class TreeSource : public FolderSource {
 public:
  FolderContents List(const std::string& folder) const override {
    const auto found = tree.find(folder);
    if (found == tree.end()) throw InOutError(io_code::kFileNotFound, folder);
    return found->second;
  }
  bool IsFolder(const std::string& path) const override { return tree.contains(path); }
  std::string ParentOf(const std::string& path) const override {
    const auto last = path.find_last_of('/');
    return path == "/" ? path : last == 0 ? "/" : path.substr(0, last);
  }
  std::string NameOf(const std::string& path) const override { return path.substr(path.find_last_of('/') + 1); }
  std::string Join(const std::string& folder, const std::string& name) const override {
    return folder == "/" ? "/" + name : folder + "/" + name;
  }
  std::string DriveOf(const std::string& path) const override { return path.starts_with("/media") ? "/media" : "/"; }
  std::string Absolute(const std::string& path) const override { return path; }

  std::map<std::string, FolderContents> tree;
};

class RecordingBrowserView : public BrowserView {
 public:
  void ShowDrive(const std::string& shown) override { drive = shown; }
  void ShowFolderRows(const std::vector<FolderRow>& shown, int current) override {
    rows.clear();
    for (const FolderRow& row : shown) rows.push_back(std::string(std::size_t(row.depth) * 2, ' ') + row.name);
    current_row = current;
  }
  void ShowFileRows(const Names& names) override {
    files = names;
    selected_row = -1;
  }
  void SelectFileRow(int row) override { selected_row = row; }

  std::string drive;
  Names rows, files;
  int current_row = -1, selected_row = -1;
};

class FolderBrowserTest : public ::testing::Test {
 protected:
  FolderBrowserTest() {
    source_.tree["/"] = {{"Users", "media"}, {"boot.ini"}};
    source_.tree["/Users"] = {{"a-rather-long-user-name", "Public"}, {}};
    source_.tree["/Users/a-rather-long-user-name"] = {{"Documents of the user"}, {"b.htm", "a.htm", "x.xml"}};
    source_.tree["/Users/a-rather-long-user-name/Documents of the user"] = {{}, {"set.htm"}};
    source_.tree["/media"] = {{}, {}};
  }
  int Row(const std::string& name) const {
    for (std::size_t row = 0; row < view_.rows.size(); ++row) {
      if (view_.rows[row].find_first_not_of(' ') != std::string::npos &&
          view_.rows[row].substr(view_.rows[row].find_first_not_of(' ')) == name) {
        return int(row);
      }
    }
    ADD_FAILURE() << name << " is not listed";
    return -1;
  }

  TreeSource source_;
  RecordingBrowserView view_;
  FolderBrowser browser_{source_, view_};
};

// From the root, one level after another, as a user reaches their own
// documents: ancestors open, subfolders a level deeper.
TEST_F(FolderBrowserTest, ClicksGoDownFromARootLevelByLevel) {
  browser_.Start("/");
  EXPECT_EQ(view_.rows, (Names{"/", "  Users", "  media"}));
  EXPECT_EQ(view_.current_row, 0);
  EXPECT_EQ(view_.files, Names{});  // nothing listed before a View

  browser_.ClickFolder(Row("Users"), 1000);
  browser_.ClickFolder(Row("a-rather-long-user-name"), 5000);
  browser_.ClickFolder(Row("Documents of the user"), 9000);
  EXPECT_EQ(browser_.Folder(), "/Users/a-rather-long-user-name/Documents of the user");
  EXPECT_EQ(view_.rows, (Names{"/", "  Users", "    a-rather-long-user-name", "      Documents of the user"}));
  EXPECT_EQ(view_.current_row, 3);

  browser_.ClickFolder(Row("Users"), 13000);  // an ancestor
  EXPECT_EQ(browser_.Folder(), "/Users");
  EXPECT_EQ(view_.rows, (Names{"/", "  Users", "    a-rather-long-user-name", "    Public"}));
  EXPECT_EQ(view_.drive, "/");
}

// The double-click after a click that opened a folder is ignored; a later
// double-click or Enter opens; a folder that cannot be listed changes nothing.
TEST_F(FolderBrowserTest, ADoubleClickAfterAClickOpensNothingMore) {
  browser_.Start("/Users");
  browser_.ClickFolder(Row("a-rather-long-user-name"), 1000);
  browser_.ActivateFolder(Row("Documents of the user"), 1200, 500);
  EXPECT_EQ(browser_.Folder(), "/Users/a-rather-long-user-name");
  browser_.ActivateFolder(Row("Documents of the user"), 1600, 500);
  EXPECT_EQ(browser_.Folder(), "/Users/a-rather-long-user-name/Documents of the user");

  const Names rows = view_.rows;
  source_.tree.erase("/Users");
  EXPECT_THROW(browser_.ActivateFolder(Row("Users"), 9000, 500), InOutError);
  EXPECT_EQ(browser_.Folder(), "/Users/a-rather-long-user-name/Documents of the user");
  EXPECT_EQ(view_.rows, rows);
}

TEST_F(FolderBrowserTest, ADriveIsEnteredAtItsRootAndAFailedOneIsUnchosen) {
  browser_.Start("/Users");
  browser_.ChooseDrive("/");  // the drive already shown: the folder stays
  EXPECT_EQ(browser_.Folder(), "/Users");
  browser_.ChooseDrive("/media");
  EXPECT_EQ(browser_.Folder(), "/media");
  EXPECT_EQ(view_.drive, "/media");
  source_.tree.erase("/");
  EXPECT_THROW(browser_.ChooseDrive("/"), InOutError);
  EXPECT_EQ(view_.drive, "/media");
  EXPECT_EQ(browser_.Folder(), "/media");
}

// The mask lists the matching files with nothing selected; a refresh reads
// the folder again and keeps the selection while its file is listed.
TEST_F(FolderBrowserTest, MaskSelectionAndRefresh) {
  const std::string home = "/Users/a-rather-long-user-name";
  browser_.Start(home);
  browser_.SetMask("*.htm");
  EXPECT_EQ(view_.files, (Names{"b.htm", "a.htm"}));
  EXPECT_FALSE(browser_.SelectFile("a.ht"));
  EXPECT_TRUE(browser_.SelectFile("a.htm"));
  EXPECT_EQ(view_.selected_row, 1);
  EXPECT_EQ(browser_.SelectedPath(), home + "/a.htm");

  source_.tree[home].files = {"0.htm", "a.htm", "b.htm"};
  browser_.Refresh();
  EXPECT_EQ(view_.files, (Names{"0.htm", "a.htm", "b.htm"}));
  EXPECT_EQ(browser_.SelectedPath(), home + "/a.htm");
  source_.tree[home].files = {"b.htm"};
  browser_.Refresh();
  EXPECT_EQ(browser_.SelectedPath(), "");

  browser_.SelectFileRow(0);
  EXPECT_EQ(browser_.SelectedPath(), home + "/b.htm");
  browser_.SetMask("*.htm");
  EXPECT_EQ(browser_.SelectedPath(), "");
  EXPECT_EQ(view_.selected_row, -1);
}

TEST_F(FolderBrowserTest, AFolderGoneIsNoErrorAndAnUnreadableStartTakesItsDrive) {
  browser_.Start("/nowhere");
  EXPECT_EQ(browser_.Folder(), "/");
  browser_.ShowFolder("/nowhere");
  EXPECT_EQ(browser_.Folder(), "/");
  browser_.ShowFolder("/Users");
  EXPECT_EQ(browser_.Folder(), "/Users");
}

// Windows' shapes: "R:" alone is the drive's current folder to the system,
// as GetFullPathNameW makes it.
class DriveSource : public TreeSource {
 public:
  std::string ParentOf(const std::string& path) const override {
    if (path.size() <= 3) return path.substr(0, 2) + "\\";
    return path.find_last_of('\\') <= 2 ? path.substr(0, 3) : path.substr(0, path.find_last_of('\\'));
  }
  std::string NameOf(const std::string& path) const override { return path.substr(path.find_last_of('\\') + 1); }
  std::string Join(const std::string& folder, const std::string& name) const override {
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
  }
  std::string DriveOf(const std::string& path) const override { return path.substr(0, 2) + "\\"; }
  std::string Absolute(const std::string& path) const override { return path == "R:" ? "R:\\sets" : path; }
};

// A page at a drive's root: its folder is the root, with no row of its own
// for the drive's name and not the drive's current folder.
TEST(FolderBrowserDriveTest, ADriveNamedAloneIsItsRoot) {
  DriveSource source;
  source.tree["R:\\"] = {{"sets"}, {"page.htm"}};
  source.tree["R:\\sets"] = {{}, {}};
  RecordingBrowserView view;
  FolderBrowser browser(source, view);
  browser.Start("R:\\sets");
  for (const char* folder : {"R:", "R:\\"}) {
    browser.ShowFolder(folder);
    EXPECT_EQ(browser.Folder(), "R:\\") << folder;
    EXPECT_EQ(view.rows, (Names{"R:\\", "  sets"})) << folder;
    EXPECT_EQ(view.current_row, 0);
  }
  browser.ShowFolder("R:\\sets");
  EXPECT_EQ(view.rows, (Names{"R:\\", "  sets"}));
  EXPECT_EQ(view.current_row, 1);
}

TEST(DroppedFileTest, OneFileIsTakenSeveralAreNone) {
  EXPECT_EQ(DroppedFile({"a.htm"}), "a.htm");
  EXPECT_EQ(DroppedFile({}), "");
  EXPECT_EQ(DroppedFile({"a.htm", "b.htm"}), "");
}

// The system's own folders: sorted without regard to case, hidden files
// left out.
TEST(SystemFolderSourceTest, ListsAScratchFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "beta");
  std::filesystem::create_directory(dir.Path() / "Alpha");
  for (const char* name : {"b.htm", "A.htm", "c.xml"}) WriteBytes(dir / name, "");
  const auto source = SystemFolderSource();
  const std::string folder = source->Absolute(dir.Path().string());
  FolderContents contents = source->List(folder);
  EXPECT_EQ(contents.folders, (Names{"Alpha", "beta"}));
  EXPECT_EQ(contents.files, (Names{"A.htm", "b.htm", "c.xml"}));
  EXPECT_TRUE(source->IsFolder(source->Join(folder, "beta")));
  EXPECT_FALSE(source->IsFolder(source->Join(folder, "b.htm")));
  EXPECT_EQ(source->ParentOf(source->Join(folder, "beta")), folder);
  EXPECT_EQ(source->NameOf(source->Join(folder, "beta")), "beta");
  const std::string root = source->DriveOf(folder);
  EXPECT_EQ(source->ParentOf(root), root);
  EXPECT_THROW(source->List(source->Join(folder, "missing")), InOutError);
}

}  // namespace
}  // namespace quarvel::window_logic::testing
