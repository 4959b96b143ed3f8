// SPDX-License-Identifier: GPL-3.0-or-later
// The browser column's decisions, written once for every toolkit: which
// rows the folder and file lists show, what a click, a double-click, a
// drive choice and a refresh do. The lists themselves only draw and forward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window_logic/folder_source.h"

namespace quarvel::window_logic {

// One row of the folder list: the current folder's ancestors from the
// root down (open), the current folder itself (open), then its subfolders,
// each a level deeper.
struct FolderRow {
  std::string name;
  std::string path;  // what the row opens
  int depth = 0;
  bool open = false;
};

// What the browser column draws.
class BrowserView {
 public:
  virtual ~BrowserView() = default;
  // Selects the drive in the drive selector, adding it when it is not listed.
  virtual void ShowDrive(const std::string& drive) = 0;
  // The rows, with the current folder's row selected.
  virtual void ShowFolderRows(const std::vector<FolderRow>& rows, int current_row) = 0;
  // The file list anew, nothing selected.
  virtual void ShowFileRows(const std::vector<std::string>& names) = 0;
  virtual void SelectFileRow(int row) = 0;
};

class FolderBrowser {
 public:
  // Starts in folder without listing it; Start lists it.
  FolderBrowser(const FolderSource& source, BrowserView& view);

  // Lists folder, or its drive's root when it cannot be listed. Raises when
  // neither can.
  void Start(const std::string& folder);

  // The user's moves. Each raises InOutError when the folder it opens cannot
  // be listed, and leaves the browser where it was.
  void ChooseDrive(const std::string& drive);
  // A click opens the folder of that row. Times are the events' own, in
  // milliseconds of one clock.
  void ClickFolder(int row, std::int64_t time_ms);
  // A double-click or Enter on a row opens it, unless it is the second half
  // of a double-click whose first click opened a folder already: that row
  // now shows another folder.
  void ActivateFolder(int row, std::int64_t time_ms, int double_click_ms);
  // The user selected a file row; -1 for none.
  void SelectFileRow(int row);

  // The program's moves.
  const std::string& Folder() const { return folder_; }
  // A folder that cannot be listed (gone since) is no error: the browser
  // stays where it is. The folder already shown keeps its selection.
  void ShowFolder(const std::string& folder);
  // The file list anew under this ";"-separated mask, the folder read again
  // so that files made since show; nothing selected.
  void SetMask(const std::string& mask);
  const std::string& Mask() const { return mask_; }
  // The folder read again; the selected file stays selected while it is listed.
  void Refresh();
  // Selects the listed file of exactly that name; false when none is listed.
  bool SelectFile(const std::string& name);
  // The selected file's full path; empty when none is selected.
  std::string SelectedPath() const;

 private:
  // Lists folder and shows it; raises, changing nothing, when it cannot.
  void Enter(const std::string& folder);
  void Reread();
  void FillFiles();
  void OpenRow(int row);

  const FolderSource& source_;
  BrowserView& view_;
  std::string folder_;
  std::string mask_;
  // The folder list's rows as shown.
  std::vector<FolderRow> rows_;
  // Every file of the folder, and those the mask shows.
  std::vector<std::string> all_files_, shown_files_;
  int selected_file_ = -1;
  // When a click last opened a folder; none yet when negative.
  std::int64_t clicked_open_ms_ = -1;
};

// The one file a drop of these paths selects: a drop of several selects none.
std::string DroppedFile(const std::vector<std::string>& paths);

}  // namespace quarvel::window_logic
