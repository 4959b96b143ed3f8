// SPDX-License-Identifier: GPL-3.0-or-later
// Drive selector, folder list and file list.
#include "file_browser.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace quarvel::ui {
namespace {

QStringList DriveRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
  }
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
    if (a == "/" || b == "/") return a == "/" && b != "/";
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return roots;
}

}  // namespace

QString DriveOf(const QString& path) {
  return QDir::cleanPath(QStorageInfo(path.isEmpty() ? QDir::currentPath() : path).rootPath());
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  for (const QString& root : DriveRoots()) addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
  SetDrive(DriveOf(QDir::currentPath()));
  connect(this, &QComboBox::currentIndexChanged, this, &DriveComboBox::Changed);
}

void DriveComboBox::SetDrive(const QString& drive) {
  int index = findData(drive);
  if (index < 0) {
    addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive, drive);
    index = count() - 1;
  }
  setCurrentIndex(index);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {}

void FolderList::SetDrive(const QString& drive) {
  if (DriveOf(folder_) != drive) SetFolder(drive);
}

void FolderList::SetFolder(const QString& folder) {
  const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  if (clean == folder_) return;
  folder_ = clean;
  Refill();
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : FolderList(parent) {
  SetFolder(QDir::currentPath());
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    opened_by_click_.start();
    SetFolder(item->data(Qt::UserRole).toString());
  });
  // The double-click that follows a click has already opened its folder;
  // its second click would otherwise open whatever the new list shows there.
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (opened_by_click_.isValid() && opened_by_click_.elapsed() < QApplication::doubleClickInterval()) return;
    SetFolder(item->data(Qt::UserRole).toString());
  });
}

void DirectoryListBox::Refill() {
  {
    const QSignalBlocker blocker(this);
    clear();
    const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The current folder's ancestors from the root down, then its subfolders.
    QStringList chain;
    for (QDir dir(Folder());;) {
      chain.prepend(dir.absolutePath());
      if (!dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
      const QString name = depth == 0 ? path : QFileInfo(path).fileName();
      auto* item = new QListWidgetItem(open_icon, QString(depth * 2, ' ') + name, this);
      item->setData(Qt::UserRole, path);
      if (path == Folder()) setCurrentItem(item);
      ++depth;
    }
    const QDir current(Folder());
    for (const QFileInfo& sub :
         current.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
      auto* item = new QListWidgetItem(closed_icon, QString(depth * 2, ' ') + sub.fileName(), this);
      item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
  }
  emit Changed();
}

FileListBox::FileListBox(QWidget* parent) : FolderList(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  SetFolder(QDir::currentPath());
  connect(this, &QListWidget::currentRowChanged, this, [this] { emit Changed(); });
}

void FileListBox::setMask(const QString& mask) {
  mask_ = mask;
  Refill();
}

QString FileListBox::SelectedPath() const {
  const QListWidgetItem* item = currentItem();
  if (item == nullptr || !item->isSelected()) return {};
  return Folder() + (Folder().endsWith('/') ? "" : "/") + item->text();
}

bool FileListBox::SelectFile(const QString& name) {
  const auto found = findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  setCurrentItem(found.first());
  return true;
}

void FileListBox::Refill() {
  {
    const QSignalBlocker blocker(this);
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    const QDir dir(Folder());
    const FileMask mask(mask_.toStdString());
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
      if (mask.Matches(name.toStdString())) new QListWidgetItem(icon, name, this);
    }
    setCurrentRow(-1);
  }
  emit Changed();
}

}  // namespace quarvel::ui
