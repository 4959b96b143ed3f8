// SPDX-License-Identifier: GPL-3.0-or-later
// Drive selector, folder list and file list.
#include "file_browser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

#include "compiled_icons.h"
#include "qt_text.h"

namespace quarvel::ui {
namespace {

// Fills the drive selector, the folder list and the file list from what the caller hands over, and
// turns the user's moves into signals. Each method that fills or selects holds a QSignalBlocker on
// its own control, so that a refill or a selection made by the program is not reported as a user's
// move. Folder clicks and activations carry times from one shared clock, so a receiver can tell
// how far apart they came.
QStringList DriveRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady()) roots << QDir::cleanPath(volume.rootPath());
  }
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
    // The root sorts ahead of every other path. Two equal roots must compare false, as std::sort
    // needs a strict order: "/home", "/", "/Boot" becomes "/", "/Boot", "/home".
    if (a == "/" || b == "/") return a == "/" && b != "/";
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return roots;
}

std::int64_t Now() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

// Enter that opened or selected the current row ends there: passed on to the
// window, it would also press the button the focus has just gone on to.
void KeepEnter(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

}  // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this] { emit Chosen(Drive()); });
}

void DriveComboBox::ListDrives() {
  // Read before clear(), which leaves no current item to ask. SetDrive then puts the choice back,
  // adding the drive again if it is no longer mounted.
  const QString shown = Drive();
  {
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& root : DriveRoots()) addItem(DriveIcon(), root, root);
  }
  if (!shown.isEmpty()) SetDrive(shown);
}

void DriveComboBox::SetDrive(const QString& drive) {
  const QSignalBlocker blocker(this);
  // The match is exact and case-sensitive, so the drive must be spelled as DriveRoots spells it or
  // it gets a second entry.
  int index = findData(drive);
  if (index < 0) {
    addItem(DriveIcon(), drive, drive);
    index = count() - 1;
  }
  setCurrentIndex(index);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Clicked(row(item), Now()); });
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { emit Activated(row(item), Now()); });
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  // The base class goes first: it raises itemActivated for Enter and may leave the event ignored,
  // which KeepEnter then overrules.
  QListWidget::keyPressEvent(event);
  KeepEnter(event);
}

void DirectoryListBox::ShowRows(const std::vector<window_logic::FolderRow>& rows, int current_row) {
  const QSignalBlocker blocker(this);
  clear();
  const QIcon open_icon = FolderIcon(true);
  const QIcon closed_icon = FolderIcon(false);
  for (const window_logic::FolderRow& row : rows) {
    // Two blanks for each level, so a row of depth 2 starts with four. The list owns the item
    // through its parent argument.
    auto* item =
        new QListWidgetItem(row.open ? open_icon : closed_icon, QString(row.depth * 2, ' ') + PathText(row.name), this);
    item->setData(Qt::UserRole, PathText(row.path));
    item->setToolTip(QDir::toNativeSeparators(PathText(row.path)));
  }
  setCurrentRow(current_row);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Follows the current row, so the arrow keys report as well as the mouse, while a click on the
  // row already current reports nothing.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) { emit RowSelected(row); });
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  KeepEnter(event);
}

void FileListBox::ShowNames(const std::vector<std::string>& names) {
  const QSignalBlocker blocker(this);
  clear();
  const QIcon icon = FileIcon();
  for (const std::string& name : names) new QListWidgetItem(icon, PathText(name), this);
  setCurrentRow(-1);
}

void FileListBox::SelectRow(int row) {
  // Silences the list's own signals but not its selection model's, so the highlight still moves.
  const QSignalBlocker blocker(this);
  setCurrentRow(row);
}

}  // namespace quarvel::ui
