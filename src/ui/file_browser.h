// SPDX-License-Identifier: GPL-3.0-or-later
// The browser column of the main window: a drive selector, a folder list and
// a file list with a ";"-separated file-name mask. On systems without drive
// letters the "drives" are the roots of the mounted volumes, "/" first.
// Each control raises changed() after it changes; the main window links
// them.
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <vector>

#include "window_logic/file_mask.h"

namespace quarvel::ui {

// The drive (volume root) that holds path.
QString DriveOf(const QString& path);

using window_logic::FileMask;

class DriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveComboBox(QWidget* parent);
  QString Drive() const { return currentData().toString(); }
  void SetDrive(const QString& drive);
 signals:
  void Changed();
};

// A list that shows something of one folder.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent);
  QString Folder() const { return folder_; }
  QString Drive() const { return DriveOf(folder_); }
  // Goes to the drive's root; does nothing when the folder already lies on it.
  void SetDrive(const QString& drive);
  // Does nothing when folder is already the current one.
  void SetFolder(const QString& folder);
 signals:
  void Changed();

 protected:
  // Fills the list again and raises changed().
  virtual void Refill() = 0;

 private:
  QString folder_;
};

// The current folder's ancestors and its subfolders; a click or an
// activation (double-click, Enter) makes one the current folder.
class DirectoryListBox : public FolderList {
  Q_OBJECT
 public:
  explicit DirectoryListBox(QWidget* parent);

 protected:
  void Refill() override;

 private:
  QElapsedTimer opened_by_click_;
};

// The files of a folder that match a mask; no folders, no hidden files.
// Raises changed() after each refill and each change of selection.
class FileListBox : public FolderList {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent);
  QString mask() const { return mask_; }
  void setMask(const QString& mask);
  // Folder, separator and file name of the selected file; empty when none.
  QString SelectedPath() const;
  // Selects the file of this name, as a click on it would.
  bool SelectFile(const QString& name);

 protected:
  void Refill() override;

 private:
  QString mask_;
};

}  // namespace quarvel::ui
