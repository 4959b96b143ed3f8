// The browser column of the main window: a drive selector, a folder list and
// a file list with a ";"-separated file-name mask. On systems without drive
// letters the "drives" are the roots of the mounted volumes, "/" first.
// Each control raises changed() after it changes; the main window links
// them.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace quarvel::ui {

// The drive (volume root) that holds path.
QString DriveOf(const QString& path);

// Whether file_name matches one of the ";"-separated patterns of mask.
// Letter case does not matter, and a pattern whose extension has three
// letters also matches longer extensions that start with them, so "*.htm"
// lists "set.html".
bool MatchesMask(const QString& file_name, const QString& mask);

class DriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveComboBox(QWidget* parent);
  QString drive() const { return currentData().toString(); }
  void setDrive(const QString& drive);
 signals:
  void changed();
};

class DirectoryListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirectoryListBox(QWidget* parent);
  QString folder() const { return folder_; }
  QString drive() const { return DriveOf(folder_); }
  // Does nothing when the folder already lies on drive.
  void setDrive(const QString& drive);
  // Does nothing when folder is already the current one.
  void setFolder(const QString& folder);
 signals:
  void changed();

 private:
  void Refill();
  QString folder_;
};

class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent);
  QString folder() const { return folder_; }
  QString mask() const { return mask_; }
  void setDrive(const QString& drive);
  void setFolder(const QString& folder);
  void setMask(const QString& mask);
  // Folder, separator and file name of the selected file; empty when none.
  QString selectedPath() const;
  // Selects the file of this name, as a click on it would.
  bool selectFile(const QString& name);
 signals:
  void changed();

 private:
  void Refill();
  QString folder_;
  QString mask_;
};

}  // namespace quarvel::ui
