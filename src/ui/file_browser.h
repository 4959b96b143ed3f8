// SPDX-License-Identifier: GPL-3.0-or-later
// The browser column's Qt controls: a drive selector, a folder list and a
// file list. They draw what the browser's logic decides and report the
// user's moves; on systems without drive letters the "drives" are the roots
// of the mounted volumes, "/" first.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "window_logic/folder_browser.h"

namespace quarvel::ui {

class DriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  // Lists only the drive SetDrive gives until ListDrives lists them all.
  explicit DriveComboBox(QWidget* parent);
  void ListDrives();
  QString Drive() const { return currentData().toString(); }
  // Selects the drive, adding it when it is not listed; raises no signal.
  void SetDrive(const QString& drive);
 signals:
  void Chosen(const QString& drive);
};

// The rows of the folder list; each row's data is the path it opens.
class DirectoryListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirectoryListBox(QWidget* parent);
  void ShowRows(const std::vector<window_logic::FolderRow>& rows, int current_row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // Times are milliseconds of one monotonic clock.
  void Clicked(int row, std::int64_t time_ms);
  // A double-click or Enter.
  void Activated(int row, std::int64_t time_ms);
};

// The files that match the mask; no folders, no hidden files.
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent);
  void ShowNames(const std::vector<std::string>& names);
  void SelectRow(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  void RowSelected(int row);
};

}  // namespace quarvel::ui
