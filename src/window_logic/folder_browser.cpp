// SPDX-License-Identifier: GPL-3.0-or-later
// The browser column's rows and moves over a FolderSource.
#include "window_logic/folder_browser.h"

#include <algorithm>

#include "window_logic/file_mask.h"
#include "window_logic/main_layout.h"

namespace quarvel::window_logic {

// Source and view are kept as references, so both must outlive the browser.
FolderBrowser::FolderBrowser(const FolderSource& source, BrowserView& view)
    : source_(source), view_(view), mask_(kNoFilesMask) {}

void FolderBrowser::Start(const std::string& folder) {
  const std::string start = source_.Absolute(folder);
  if (source_.IsFolder(start)) {
    try {
      Enter(start);
      return;
    } catch (const std::exception&) {
      // An unreadable start folder: its drive's root instead.
    }
  }
  // Also reached when start is no folder at all. A failure here goes to the caller, as there is
  // nothing left to fall back on.
  Enter(source_.DriveOf(start));
}

// Everything is built before anything is replaced: the folder may be a
// copy of a row path that the new rows replace.
void FolderBrowser::Enter(const std::string& folder) {
  // The call that raises for an unreadable folder comes first, while no member has changed yet.
  FolderContents contents = source_.List(folder);
  std::vector<std::string> chain = {folder};
  for (std::string parent = source_.ParentOf(folder); parent != chain.back(); parent = source_.ParentOf(parent)) {
    chain.push_back(parent);
  }
  std::reverse(chain.begin(), chain.end());

  std::vector<FolderRow> rows;
  for (const std::string& path : chain) {
    // The root shows its whole name; every other row its last part.
    rows.push_back({rows.empty() ? path : source_.NameOf(path), path, int(rows.size()), true});
  }
  // For "/a/b" the chain gives "/", "a" and "b" at depths 0 to 2, so current_row is 2 and the
  // subfolders get depth 3.
  const int current_row = int(rows.size()) - 1;
  for (const std::string& sub : contents.folders) {
    rows.push_back({sub, source_.Join(folder, sub), current_row + 1, false});
  }

  // Copied out of the new rows before they are moved. From the next line on, folder may refer to a
  // destroyed string, so only folder_ is used below.
  folder_ = rows[std::size_t(current_row)].path;
  rows_ = std::move(rows);
  all_files_ = std::move(contents.files);
  // Forgets any earlier click; ClickFolder sets its own time after this has run.
  clicked_open_ms_ = -1;
  view_.ShowDrive(source_.DriveOf(folder_));
  view_.ShowFolderRows(rows_, current_row);
  FillFiles();
}

void FolderBrowser::FillFiles() {
  const FileMask mask(mask_);
  shown_files_.clear();
  for (const std::string& name : all_files_) {
    if (mask.Matches(name)) shown_files_.push_back(name);
  }
  // The old index would point into a list that no longer exists.
  selected_file_ = -1;
  view_.ShowFileRows(shown_files_);
}

void FolderBrowser::ChooseDrive(const std::string& drive) {
  // Choosing the drive already shown keeps the current folder instead of jumping to the root.
  if (source_.DriveOf(folder_) == drive) return;
  try {
    Enter(drive);
  } catch (...) {
    // The selector goes back to the drive of the folder still listed.
    view_.ShowDrive(source_.DriveOf(folder_));
    throw;
  }
}

void FolderBrowser::OpenRow(int row) {
  if (row < 0 || std::size_t(row) >= rows_.size()) return;
  const std::string path = rows_[std::size_t(row)].path;
  Enter(path);
}

// The time is stored after OpenRow because Enter resets it. When opening raises, it is not stored,
// so a following double-click may try again.
void FolderBrowser::ClickFolder(int row, std::int64_t time_ms) {
  OpenRow(row);
  clicked_open_ms_ = time_ms;
}

// With a click at 1000 ms and a double-click time of 500, an activation at 1200 is ignored and one
// at 1600 opens its row.
void FolderBrowser::ActivateFolder(int row, std::int64_t time_ms, int double_click_ms) {
  if (clicked_open_ms_ >= 0 && time_ms - clicked_open_ms_ < double_click_ms) return;
  OpenRow(row);
}

void FolderBrowser::SelectFileRow(int row) {
  selected_file_ = row >= 0 && std::size_t(row) < shown_files_.size() ? row : -1;
}

// A drive named without its separator ("R:") would be made the drive's
// current folder; whoever names it means its root.
void FolderBrowser::ShowFolder(const std::string& folder) {
  const std::string as_root = source_.Join(folder, "");
  const bool drive_alone = !folder.empty() && as_root != folder && source_.ParentOf(as_root) == as_root;
  const std::string path = drive_alone ? as_root : source_.Absolute(folder);
  if (path == folder_ || !source_.IsFolder(path)) return;
  try {
    Enter(path);
  } catch (const std::exception&) {
  }
}

void FolderBrowser::SetMask(const std::string& mask) {
  mask_ = mask;
  Reread();
  FillFiles();
}

void FolderBrowser::Refresh() {
  // The name is copied because FillFiles rebuilds the list and clears the index; the same file may
  // come back at another row.
  const std::string selected = selected_file_ >= 0 ? shown_files_[std::size_t(selected_file_)] : std::string();
  Reread();
  FillFiles();
  if (!selected.empty()) SelectFile(selected);
}

// A folder gone since keeps the files it had.
void FolderBrowser::Reread() {
  try {
    // all_files_ is assigned only once List has returned, so a failure leaves it whole.
    all_files_ = source_.List(folder_).files;
  } catch (const std::exception&) {
  }
}

// Compares names exactly, with case, unlike the mask. A name that is not found leaves the
// selection as it was.
bool FolderBrowser::SelectFile(const std::string& name) {
  const auto found = std::find(shown_files_.begin(), shown_files_.end(), name);
  if (found == shown_files_.end()) return false;
  selected_file_ = int(found - shown_files_.begin());
  view_.SelectFileRow(selected_file_);
  return true;
}

std::string FolderBrowser::SelectedPath() const {
  if (selected_file_ < 0) return {};
  return source_.Join(folder_, shown_files_[std::size_t(selected_file_)]);
}

std::string DroppedFile(const std::vector<std::string>& paths) { return paths.size() == 1 ? paths.front() : ""; }

}  // namespace quarvel::window_logic
