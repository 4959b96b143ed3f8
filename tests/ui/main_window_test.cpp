// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: buttons clicked by name, files
// selected in the list, real conversions of fixture pages.
#include <QtTest>

#include <unistd.h>

#include <QCheckBox>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "convert/catalogue/catalogue_import.h"
#include "support/faulty_file_system.h"
#include "support/file_conditions.h"
#include "ui/compiled_icons.h"
#include "ui/design_scale_qt.h"
#include "ui/picture_panel.h"
#include "window_fixture.h"
#include "window_logic/file_mask.h"

namespace quarvel::ui::testing {
namespace {

using quarvel::testing::ReadBytes;
using quarvel::testing::WriteBytes;

// EnabledButtons walks this array in order, and QStringList comparison depends on order, so
// expected lists must name the buttons as they stand here. That is why a selected page is expected
// as Button12 then Button15. The last seven names are those of kAlwaysEnabled, in the same order,
// which lets a test append that list to its own few names. The screen test also walks this array,
// so a button left out escapes both checks.
const char* const kButtons[] = {"Button14", "Button1",  "Button8",  "Button2",  "Button6",  "Button9",
                                "Button12", "Button5",  "Button7",  "Button15", "Button13", "Button10",
                                "Button11", "Button19", "Button16", "Button3",  "Button4",  "Button18"};

// The enabled buttons, by name, in a fixed order.
QStringList EnabledButtons(const Windows& w) {
  QStringList enabled;
  for (const char* name : kButtons) {
    if (w.Enabled(name)) enabled << name;
  }
  return enabled;
}

// These are the last seven names of kButtons in the same order. They are added at the end of an
// expected list, so moving a name in one of the two lists without the other breaks the
// comparisons.
const QStringList kAlwaysEnabled = {"Button10", "Button11", "Button19", "Button16", "Button3", "Button4", "Button18"};

// The options a conversion would take, as text.
QString OptionsText(const ConversionOptions& options) {
  // Gives one axis as name, mode and step, such as "X random 400". A mode other than Increment
  // reads as random.
  auto axis = [](const char* name, const AxisSetting& a) {
    return QString("%1 %2 %3").arg(name, a.mode == AxisMode::Increment ? "increment" : "random").arg(a.step);
  };
  // The text leaves out place_extras, so a change to that option does not show here;
  // extrasCheckBox reads it directly.
  return QStringList({axis("X", options.placement.axis_x), axis("Y", options.placement.axis_y),
                      axis("Z", options.placement.axis_z),
                      options.pieces_mode == PiecesMode::OnePiece ? "one piece" : "more pieces",
                      options.placement.color_mode == ColorMode::ColorPieces ? "color" : "gray",
                      options.create_favorites ? "favourites" : "no favourites"})
      .join(", ");
}

// What the controls give at first display and again after Reset. The steps 400, 0 and 400 are the
// same numbers the step displays must show in those two tests.
const QString kStartOptions = "X random 400, Y increment 0, Z random 400, one piece, color, no favourites";

// The X, Y and Z step displays.
QStringList StepDisplays(const Windows& w) {
  // The names do not run in axis order: Edit3 shows Y and Edit2 shows Z. The scroll bars have the
  // same twist, with ScrollBar3 for Y and ScrollBar2 for Z.
  return {w.Main<QLineEdit>("Edit1")->text(), w.Main<QLineEdit>("Edit3")->text(), w.Main<QLineEdit>("Edit2")->text()};
}

// Two rows, 2 red 3001 and 1 blue 3003, which is where the expected "3 pieces, 2 different parts"
// and "TOTAL PIECES = 3" come from. Changing a quantity, a part or a colour here changes what
// several tests must expect.
const char kPage[] =
    "<html>\n<h2 id=\"settitle\">Tiny Set</h2>\n"
    "<td>2</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>Brick 2 x 4</td>\n"
    "<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick 2 x 2</td>\n";

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without it. The tests that show a window in this process build
// their own Windows, with its own scratch folder, state, shell and dialogs, so nothing passes from
// one to the next. Button presses go by design name, and the results are read from the controls,
// the shared state, the recorded dialogs and shell calls, and the files written.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstDisplay() {
    Windows w;
    QCOMPARE(EnabledButtons(w), QStringList({"Button14", "Button1", "Button8"}) + kAlwaysEnabled);
    QCOMPARE(w.Main<QLabel>("Label5")->text(), QString("Selected file :   "));
    QCOMPARE(w.Files()->count(), 0);
    // A mask that ordinary files do not match keeps the file list empty until one of the View
    // buttons sets a real one. Reset puts the same mask back.
    QCOMPARE(w.Browser().Mask(), std::string("xyz*.xyz"));
    QCOMPARE(w.main->windowTitle(), QString("Quarvel Converter"));
    QVERIFY(w.state.settings == StartupDefaults());
    QCOMPARE(w.state.parts_table.PartsCount(), 0);
    QCOMPARE(w.state.colors.ColorNames().back(), std::string("ScalaGray"));
    QVERIFY(w.dialogs.errors.isEmpty());
    QCOMPARE(OptionsText(w.main->ChosenConversionOptions()), kStartOptions);
    QCOMPARE(StepDisplays(w), QStringList({"400", "0", "400"}));
  }

  // Each axis's controls, found by their design names, set that axis.
  void axisControlsSetTheirAxis() {
    Windows w;
    // The pairs stand in X, Y, Z order, so the loop gives the steps 11, 22 and 33. Each radio
    // button also turns its axis away from its starting mode: X and Z go from random to increment,
    // Y from increment to random. A control wired to the wrong axis would therefore show in the
    // mode, the step or both.
    const char* const controls[][2] = {
        {"RadioButton1", "ScrollBar1"}, {"RadioButton6", "ScrollBar3"}, {"RadioButton3", "ScrollBar2"}};
    int step = 11;
    for (const auto& [mode, bar] : controls) {
      w.Main<QRadioButton>(mode)->setChecked(true);
      w.Main<QScrollBar>(bar)->setValue(step);
      step += 11;
    }
    QCOMPARE(OptionsText(w.main->ChosenConversionOptions()),
             QString("X increment 11, Y random 22, Z increment 33, one piece, color, no favourites"));
    QCOMPARE(StepDisplays(w), QStringList({"11", "22", "33"}));
  }

  // The extras check box chooses the option; Reset clears it.
  void extrasCheckBox() {
    Windows w;
    auto* box = w.Main<QCheckBox>("CheckBox1");
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), QString("Place the extra pieces too"));
    QVERIFY(!w.main->ChosenConversionOptions().place_extras);
    box->click();
    QVERIFY(w.main->ChosenConversionOptions().place_extras);
    w.Click("Button3");
    QVERIFY(!box->isChecked());
  }

  // In each row, view is the button clicked first, file the name highlighted next and select the
  // button clicked last; an empty file or select leaves that step out. The enabled column holds
  // just the buttons expected besides kAlwaysEnabled, in the order of kButtons.
  void commandTable_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("View htm") << "Button14"
                              << ""
                              << "" << QStringList({"Button2"});
    QTest::newRow("View ldr") << "Button1"
                              << ""
                              << "" << QStringList({"Button6"});
    QTest::newRow("View lxf") << "Button8"
                              << ""
                              << "" << QStringList({"Button9"});
    QTest::newRow("Select htm") << "Button14"
                                << "Button2"
                                << "page.htm" << QStringList({"Button12", "Button15"});
    QTest::newRow("Select ldr") << "Button1"
                                << "Button6"
                                << "model.ldr" << QStringList({"Button5"});
    QTest::newRow("Select lxf") << "Button8"
                                << "Button9"
                                << "model.lxf" << QStringList({"Button7"});
    // Select with nothing highlighted must change nothing: Button2 stays enabled, and the paths
    // and the text in Edit5 are left as they were.
    QTest::newRow("Select htm, nothing selected") << "Button14"
                                                  << "Button2"
                                                  << "" << QStringList({"Button2"});
  }

  void commandTable() {
    QFETCH(QString, view);
    QFETCH(QString, select);
    QFETCH(QString, file);
    QFETCH(QStringList, enabled);
    Windows w;
    for (const char* name : {"page.htm", "model.ldr", "model.lxf"}) WriteBytes(w.dir / name, "x");
    w.BrowseScratchFolder();
    // A marker text, so that the last check can tell a field left alone from one that was cleared.
    w.Main<QLineEdit>("Edit5")->setText("previous");
    w.Click(view.toLatin1());
    if (!file.isEmpty()) QVERIFY(w.Browser().SelectFile(file.toStdString()));
    if (!select.isEmpty()) w.Click(select.toLatin1());
    QCOMPARE(EnabledButtons(w), enabled + kAlwaysEnabled);
    // The View rows end here, since the paths and Edit5 are the business of the Select buttons.
    if (select.isEmpty()) return;
    const std::string path = file.isEmpty() ? "" : w.dir / file.toStdString();
    QCOMPARE(w.state.document_path, path);
    // page_path is set just by Button2. After a model is selected with Button6 or Button9 it stays
    // empty while document_path holds the model.
    QCOMPARE(w.state.page_path, select == "Button2" ? path : "");
    // The whole path, so that the folder Convert writes into shows.
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), file.isEmpty() ? QString("previous") : QString::fromStdString(path));
  }

  void viewListsMatchingFilesOnly() {
    Windows w;
    // The names cover the edges of the mask: another case (b.DAT), a longer extension that starts
    // the right way (f.ldrx), a hidden file, and other kinds of file. With the folder named
    // folder.ldr made below, the four names expected are a.ldr, b.DAT, c.mpd and f.ldrx.
    for (const char* name : {"a.ldr", "b.DAT", "c.mpd", "d.htm", "e.html", "f.ldrx", ".hidden.ldr"}) {
      WriteBytes(w.dir / name, "");
    }
    std::filesystem::create_directory(w.dir / "folder.ldr");
    w.BrowseScratchFolder();
    w.Click("Button1");
    QStringList listed;
    for (int i = 0; i < w.Files()->count(); ++i) listed << w.Files()->item(i)->text();
    QCOMPARE(listed, QStringList({"a.ldr", "b.DAT", "c.mpd", "f.ldrx"}));
    // Listing the files highlights none of them, so a Select clicked straight after View has
    // nothing to take.
    QCOMPARE(w.Files()->currentRow(), -1);
    // The mask accepts an extension that goes on after the pattern, so "*.htm" takes e.html, but
    // not a name where another extension follows, as in e.htm.bak.
    QVERIFY(window_logic::FileMask("*.htm").Matches("e.html"));
    QVERIFY(!window_logic::FileMask("*.htm").Matches("e.htm.bak"));
    QVERIFY(!window_logic::FileMask("xyz*.xyz").Matches("page.htm"));
  }

  void viewHtmAlsoListsInventoryFilesWhichConvert() {
    Windows w;
    for (const char* name : {"a.htm", "d.ldr", "e.txt", "c.bsx"}) WriteBytes(w.dir / name, "");
    WriteBytes(w.dir / "b.xml",
               "<INVENTORY><ITEM><ITEMID>3001</ITEMID><COLOR>5</COLOR><QTY>2</QTY></ITEM></INVENTORY>");
    WriteBytes(w.dir / "bad.xml", "<INVENTORY>\n<ITEM>");
    w.BrowseScratchFolder();
    w.Click("Button14");
    QCOMPARE(w.Main<QPushButton>("Button14")->text(), QString("&View *.htm"));
    QStringList listed;
    for (int i = 0; i < w.Files()->count(); ++i) listed << w.Files()->item(i)->text();
    QCOMPARE(listed, QStringList({"a.htm", "b.xml", "bad.xml", "c.bsx"}));

    w.Browser().SelectFile("bad.xml");
    w.Click("Button2");
    w.Click("Button15");
    QCOMPARE(w.dialogs.errors, QStringList({"Not well-formed XML: no element found at line 2\n" +
                                            QString::fromStdString(w.dir / "bad.xml")}));
    // A page that cannot be read must leave no model behind.
    QVERIFY(!std::filesystem::exists(w.dir / "bad.ldr"));

    // Selecting a file disabled the View buttons, as the command table shows, so Reset is needed
    // before Button14 can be clicked again for the next file.
    w.Click("Button3");
    QVERIFY(w.SelectFile("Button14", "b.xml", "Button2"));
    QVERIFY(w.Enabled("Button15"));
    w.Click("Button15");
    // Still the one error from bad.xml: the good inventory added none.
    QCOMPARE(w.dialogs.errors.size(), 1);
    QVERIFY(w.Enabled("Button13"));
    QCOMPARE(w.state.document_path, w.dir / "b.txt");
    // The inventory gives its colour as the number 5, so finding "Red" in the report shows that
    // the number was turned into a colour name.
    QVERIFY(ReadBytes(w.dir / "b.txt").find("Red") != std::string::npos);
  }

  // Convert takes the page shown as selected, whatever the list highlights
  // since, and says in the status line what it made; the list is read again,
  // so a page saved meanwhile shows.
  void convertTakesTheSelectedPageAndSaysWhatItMade() {
    Windows w;
    WriteBytes(w.dir / "page.htm", kPage);
    WriteBytes(w.dir / "other.htm", kPage);
    QVERIFY(w.SelectPage("page.htm"));
    // Moves the highlight after page.htm was selected. Convert must work from the selected path
    // and not from the highlighted row, so page.ldr appears and other.ldr does not.
    w.Browser().SelectFile("other.htm");
    WriteBytes(w.dir / "saved meanwhile.htm", kPage);
    // The page saved after View is not in the list yet. The count goes from 2 to 3 once Convert
    // has read the folder again.
    QCOMPARE(w.Files()->count(), 2);
    w.Click("Button15");
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("; ")));
    QVERIFY(std::filesystem::exists(w.dir / "page.ldr"));
    QVERIFY(!std::filesystem::exists(w.dir / "other.ldr"));
    // How many are missing depends on the machine's parts library.
    const QString status = w.Main<QLabel>("Label90")->text();
    // The 3 pieces are the 2 red and 1 blue of kPage.
    QVERIFY2(status.startsWith("page.htm: 3 pieces, 2 different parts, ") && status.endsWith(" missing -> page.ldr"),
             qPrintable(status));
    QVERIFY(w.Main<QLabel>("Label90")->isVisible());
    QCOMPARE(w.Files()->count(), 3);
    // Reading the list again must keep the user's highlight, although a new name has joined it.
    QCOMPARE(w.Browser().SelectedPath(), w.dir / "other.htm");
  }

  // A taller window gives the preview panel room below the buttons; after a
  // conversion it holds the picture of the model, drawn by the core.
  void thePreviewShowsTheConvertedModelInTheRoomGiven() {
    Windows w;
    auto* preview = w.Main<PicturePanel>(window_logic::kPreviewName);
    // At the starting size the panel has no height at all, so the 300 added below must go to it in
    // full.
    QCOMPARE(preview->height(), 0);
    QVERIFY(w.Main<QCheckBox>(window_logic::kTrayCheckBox) != nullptr);
    w.main->resize(w.main->size() + QSize(100, 300));
    // The layout follows the resize through the event loop, so the height is waited for; the
    // position check after it relies on that.
    QTRY_COMPARE(preview->height(), 300);
    QVERIFY(preview->x() > w.Files()->x() + w.Files()->width());
    WriteBytes(w.dir / "page.htm", kPage);
    QVERIFY(w.SelectPage("page.htm"));
    w.Main<QCheckBox>(window_logic::kTrayCheckBox)->setChecked(true);
    w.Click("Button15");
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("; ")));
    // The picture has a fixed size of its own, whatever room the panel was given.
    QCOMPARE(preview->Image().size(), QSize(window_logic::kPreviewWidth, window_logic::kPreviewHeight));
    w.Click("Button3");
    QVERIFY(preview->Image().isNull());
    QVERIFY(!w.Main<QCheckBox>(window_logic::kTrayCheckBox)->isChecked());
  }

  // A file dropped on the window, or given on the command line, is
  // selected in its folder as View and Select would.
  void droppedOrGivenFileIsSelected() {
    Windows w;
    WriteBytes(w.dir / "set.htm", kPage);
    std::filesystem::create_directory(w.dir / "models");
    WriteBytes(w.dir / "models/set.ldr", "");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(w.dir / "set.htm"))});
    // The event keeps a pointer to the mime data, so data must outlive both events. Both are sent
    // straight to the window, without a real drag: the first asks whether the window would take
    // the file, the second delivers it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.main.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.main.get(), &drop);
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), QString::fromStdString(w.dir / "set.htm"));
    QCOMPARE(w.state.page_path, w.dir / "set.htm");
    QVERIFY(w.Enabled("Button15"));
    // A path from the command line takes this way in. There is no Reset after the drop, so it also
    // shows that a new file can replace the selected one, with the browser moving to its folder.
    w.main->Logic().SelectGivenFile(w.dir / "models/set.ldr");
    QCOMPARE(w.Browser().Folder(), w.dir / "models");
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), QString::fromStdString(w.dir / "models/set.ldr"));
    QVERIFY(w.Enabled("Button5"));
    QVERIFY(w.dialogs.errors.isEmpty());
  }

  // A single click on a folder opens it; a double-click on a file selects it.
  void clickOpensAFolderAndDoubleClickSelectsAFile() {
    Windows w;
    std::filesystem::create_directory(w.dir / "sets");
    WriteBytes(w.dir / "sets/set.htm", kPage);
    w.BrowseScratchFolder();
    auto* folders = w.Main<DirectoryListBox>("DirectoryListBox1");
    // Matching the end of the text finds the folder whatever stands before its name in the row;
    // the size check then makes sure that just one row fits.
    const auto found = folders->findItems("sets", Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    // An item view receives mouse events on its viewport, so the click goes there, at the middle
    // of the row.
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(found.first()).center());
    QCOMPARE(w.Browser().Folder(), w.dir / "sets");
    w.Click("Button14");
    QVERIFY(w.Browser().SelectFile("set.htm"));
    // Which gesture activates an item depends on the platform's style, so the test emits the
    // signal itself instead of playing a double-click.
    emit w.Files()->itemActivated(w.Files()->currentItem());
    QCOMPARE(w.state.page_path, w.dir / "sets/set.htm");
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), QString::fromStdString(w.dir / "sets/set.htm"));
    QVERIFY(w.Enabled("Button15"));
  }

  // The keyboard alone: Alt+V lists the pages and the file list takes the
  // focus, the arrows and Enter select a page and the focus goes on to
  // Convert, which that Enter does not press and the next one does; Enter
  // in the folder list opens the folder; after every key a control of the
  // window has the focus.
  void theKeyboardAloneSelectsAPageAndOpensAFolder() {
    Windows w;
    WriteBytes(w.dir / "a.htm", kPage);
    WriteBytes(w.dir / "b.htm", kPage);
    std::filesystem::create_directory(w.dir / "inner");
    w.BrowseScratchFolder();
    w.main->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the key
    // presses below would have no control to start from.
    QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
    w.Main("Button14")->setFocus();
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* focus;  // nullptr: any control of the main window
    };
    // Sends one key to whatever has the focus, as a keyboard does, and then checks where the focus
    // went. A Qt Test check that fails returns from the function it stands in, here the lambda, so
    // the test is marked as failed but its later steps still run.
    const auto press = [&w](const Step& step) {
      QWidget* target = QApplication::focusWidget();
      QTest::keyClick(target != nullptr ? target : w.main.get(), step.key, step.modifiers);
      // A mnemonic presses its button a moment later, as a click shows it.
      if (step.focus != nullptr) QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(step.focus));
      // Read again after the key, since the target from before may no longer have the focus. A
      // focus that is lost, or that went to another window, fails here even for steps that name no
      // control.
      const QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus != nullptr && w.main->isAncestorOf(focus), qPrintable(QString("key %1").arg(step.key)));
    };
    // Alt+V presses View. Down and then Up end on the first row, so Enter must select a.htm and
    // not b.htm.
    for (const Step& step :
         {Step{Qt::Key_V, Qt::AltModifier, "FileListBox1"}, Step{Qt::Key_Down, Qt::NoModifier, "FileListBox1"},
          Step{Qt::Key_Up, Qt::NoModifier, "FileListBox1"}, Step{Qt::Key_Return, Qt::NoModifier, "Button15"}}) {
      press(step);
    }
    QVERIFY(!w.Enabled("Button14"));
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), QString::fromStdString(w.dir / "a.htm"));
    QVERIFY(w.Enabled("Button15"));
    QVERIFY(!w.Enabled("Button13"));                      // nothing converted
    press({Qt::Key_Return, Qt::NoModifier, "Button13"});  // Convert, then on to Report
    QVERIFY(std::filesystem::exists(w.dir / "a.ldr"));
    // These steps name no control: Tab, Escape and Backtab may move the focus where they like, as
    // long as it stays inside the main window.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backtab, Qt::Key_Escape}) {
      press({key, Qt::NoModifier, nullptr});
    }

    auto* folders = w.Main<DirectoryListBox>("DirectoryListBox1");
    const auto inner = folders->findItems("inner", Qt::MatchEndsWith);
    QCOMPARE(inner.size(), 1);
    folders->setFocus();
    folders->setCurrentItem(inner.first());
    // Enter opens the folder and so changes what the list shows, yet the list must keep the focus
    // for the next key.
    press({Qt::Key_Return, Qt::NoModifier, "DirectoryListBox1"});
    QCOMPARE(w.Browser().Folder(), w.dir / "inner");
    press({Qt::Key_Escape, Qt::NoModifier, nullptr});
  }

  // A larger window gives its room to the folder and file lists; the
  // buttons keep their distance to the right edge; size and maximised state
  // come back at the next start.
  void resizingGrowsTheListsAndIsRemembered() {
    Windows w;
    auto* files = w.Files();
    auto* folders = w.Main<DirectoryListBox>("DirectoryListBox1");
    auto* end = w.Main("Button4");
    // The design rectangles are given in design units, so they go through the window's scale
    // before they are compared with real sizes. Written as plain numbers, the test would hold at
    // one scale only.
    const window_logic::DesignScale scale = DesignScaleOf(*w.main);
    const window_logic::Rect design_files = scale.Place(window_logic::kFileList);
    const window_logic::Rect design_folders = scale.Place(window_logic::kFolderList);
    const QSize first = w.main->size();
    QCOMPARE(w.main->minimumSize(), first);
    QCOMPARE(files->size(), QSize(design_files.width, design_files.height));
    // Taken before the resize, because the button's distance to the right edge is what must stay
    // the same while its x changes.
    const int end_from_right = end->parentWidget()->width() - end->x();
    const int end_top = end->y();
    w.main->resize(first + QSize(200, 100));
    // Waits for the layout to follow the resize; the comparisons after it do not wait themselves
    // and rely on this line coming first.
    QTRY_COMPARE(files->width(), design_files.width + 200);
    QCOMPARE(folders->width(), design_folders.width + 200);
    // Just the sum is fixed: the 100 extra may be shared between the two lists in whatever way the
    // layout chooses.
    QCOMPARE(folders->height() + files->height(), design_folders.height + design_files.height + 100);
    QCOMPARE(end->parentWidget()->width() - end->x(), end_from_right);
    QCOMPARE(end->y(), end_top);

    // Puts the size into the state without closing the window. The next MainWindow is built on the
    // same w.state and takes its size from there.
    w.main->Logic().OnClosing();
    {
      MainWindow again(w.state, w.shell, w.dialogs);
      QCOMPARE(again.size(), first + QSize(200, 100));
      again.showMaximized();
      QTRY_VERIFY(again.isMaximized());
      // Called while the window is maximised, so this is the state the third window must come back
      // with.
      again.Logic().OnClosing();
    }
    MainWindow maximised(w.state, w.shell, w.dialogs);
    // A plain show(), so the maximised state can come only from what was remembered.
    maximised.show();
    QTRY_VERIFY(maximised.isMaximized());
    maximised.hide();
  }

  // Every button can be reached on this screen, at whatever scale it runs
  // (ctest also runs this at twice the scale on a 1600x1000 screen): the
  // window fits the screen, and each button, scrolled to if need be, lies
  // in the visible client and on the screen.
  void everyButtonIsReachableOnTheScreen() {
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
      // At a factor of 2 the 1600x1000 screen counts as 800x500 in Qt's units. The check makes
      // sure the run has the small screen it is meant for; on a larger one the fit would prove
      // little.
      QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 500));
    }
    Windows w;
    // The frame's position and size can be relied on only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
    const QRect screen = w.main->screen()->availableGeometry();
    QVERIFY2(screen.contains(w.main->frameGeometry()), qPrintable(QString("window %1,%2 %3x%4 on a screen of %5x%6")
                                                                      .arg(w.main->frameGeometry().x())
                                                                      .arg(w.main->frameGeometry().y())
                                                                      .arg(w.main->frameGeometry().width())
                                                                      .arg(w.main->frameGeometry().height())
                                                                      .arg(screen.width())
                                                                      .arg(screen.height())));
    auto* scroller = w.Main<QScrollArea>("ClientScroller");
    QWidget* viewport = scroller->viewport();
    for (const char* name : kButtons) {
      QPushButton* button = w.Main(name);
      // Margins of 0 scroll no further than needed to bring the whole button in, and a button
      // already in view does not move.
      scroller->ensureWidgetVisible(button, 0, 0);
      // The same button is measured twice: against the viewport, to show it is not cut off by the
      // scroller, and in global coordinates, to show it is not beyond the screen's edge. Each
      // rectangle must be contained as a whole, so a button half in view fails.
      const QRect in_viewport(button->mapTo(viewport, QPoint(0, 0)), button->size());
      QVERIFY2(viewport->rect().contains(in_viewport), name);
      const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
      QVERIFY2(screen.contains(on_screen), name);
    }
  }

  // Every window inside the screen's available area, also after a start
  // that remembers a place larger than the screen and partly off it (one
  // taken at a smaller scale); Preferences sizes and scrolls as the main
  // window does, so Save Changes is reached. Run at 1.5 and twice the scale
  // too.
  void everyWindowLiesInsideTheScreen() {
    Windows w;
    const QRect screen = w.main->screen()->availableGeometry();
    // Lifts the window's minimum size, so that the geometry set next is not bounded by it.
    w.main->setMinimumSize(0, 0);
    // Starts at the middle of the screen and is half as large again as the screen. With 800x500
    // available the window would lie at 400,250 and measure 1200x750, reaching 1600 across and
    // 1000 down.
    w.main->setGeometry(screen.width() / 2, screen.height() / 2, screen.width() * 3 / 2, screen.height() * 3 / 2);
    // Stores that oversized place in w.state, from which the next MainWindow starts.
    w.main->Logic().OnClosing();
    w.main->hide();
    MainWindow again(w.state, w.shell, w.dialogs);
    PreferencesWindow preferences(again);
    HelpWindow help(w.shell);
    AboutWindow about(w.shell);
    // Button18 and the two menu actions below bring up these windows, so they are attached before
    // either is used.
    again.AttachWindows(&preferences, &help, &about);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.findChild<QPushButton*>("Button18")->click();
    QTRY_VERIFY(preferences.isVisible());
    for (const char* item : {"Help1", "About1"}) again.findChild<QAction*>(item)->trigger();
    QTRY_VERIFY(help.isVisible() && about.isVisible());
    for (QWidget* window : std::initializer_list<QWidget*>{&again, &preferences, &help, &about}) {
      // A function rather than a ready string, so that a failure reports the frame as it is after
      // the wait and not as it was before.
      const auto where = [window, screen] {
        const QRect frame = window->frameGeometry();
        return QString("%1 at %2,%3 %4x%5 on a screen of %6x%7")
            .arg(window->objectName())
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(screen.width())
            .arg(screen.height());
      };
      QTRY_VERIFY2(screen.contains(window->frameGeometry()), qPrintable(where()));
    }
    // Equal minimum and maximum sizes would fix the window's size, and the user could not enlarge
    // it to see more of it.
    QVERIFY(preferences.minimumSize() != preferences.maximumSize());
    auto* scroller = preferences.findChild<QScrollArea*>("ClientScroller");
    QVERIFY(scroller != nullptr);
    QPushButton* save = preferences.findChild<QPushButton*>("Button8");
    scroller->ensureWidgetVisible(save, 0, 0);
    const QRect on_screen(save->mapToGlobal(QPoint(0, 0)), save->size());
    QVERIFY2(screen.contains(on_screen), "Save Changes");
    again.Logic().OnClosing();
  }

  // The icons, compiled in as pixels, are their pictures in every size, to
  // the pixel: the program's as the desktop is given it, the browser's as
  // drawn.
  void compiledIconsAreTheirPictures() {
    // Checks one icon against its picture files. The number of sizes is compared first, since the
    // loop goes over the sizes the icon reports and would not notice one that is missing.
    const auto compare = [](const QIcon& icon, int sizes, const auto& picture_of) {
      QCOMPARE(icon.availableSizes().size(), sizes);
      for (const QSize& size : icon.availableSizes()) {
        // The picture is chosen by the width alone, so the pictures are taken as square. A file
        // that is not there gives a null image, and the next check then names its path.
        const QImage picture(picture_of(size.width()));
        QVERIFY2(!picture.isNull(), qPrintable(picture_of(size.width())));
        // Images in different pixel formats do not compare as equal, so both sides are brought to
        // the same one first.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
      }
    };
    // The size fills both places of %2x%2, so a size of 48 would be looked up in the folder
    // hicolor/48x48/apps.
    compare(ProgramIcon(), 8, [](int size) {
      return QString("%1/hicolor/%2x%2/apps/%3.png").arg(QUARVEL_ICONS_DIR).arg(size).arg(QUARVEL_APP_ID);
    });
    const std::pair<QIcon, const char*> browser[] = {{DriveIcon(), "drive"},
                                                     {FileIcon(), "file"},
                                                     {FolderIcon(true), "folder-open"},
                                                     {FolderIcon(false), "folder-closed"}};
    for (const auto& entry : browser) {
      const char* name = entry.second;
      compare(entry.first, 2,
              [name](int size) { return QString("%1/%2-%3.png").arg(QUARVEL_BROWSER_ICONS_DIR, name).arg(size); });
    }
  }

  // --help and --version answer without a display.
  void helpAndVersionNeedNoDisplay() {
    for (const char* option : {"--help", "--version"}) {
      QProcess program;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      // Takes away both display addresses and a chosen Qt platform, so the program inherits no
      // screen from the session that runs the tests.
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
      program.setProcessEnvironment(environment);
      program.start(QUARVEL_EXE, {option});
      QVERIFY(program.waitForFinished(20000));
      QCOMPARE(program.exitCode(), 0);
      // Comparing with a std::string compares the characters; two plain char pointers would be
      // compared by address.
      QVERIFY(
          program.readAllStandardOutput().startsWith(option == std::string("--help") ? "Usage: quarvel" : "quarvel "));
    }
  }

  // Two files from a file manager: the window opens with the first selected
  // and says so on its status line.
  void twoGivenFilesOpenTheFirst() {
    quarvel::testing::TempDir dir;
    std::filesystem::create_directory(dir / "home");
    WriteBytes(dir / "a.htm", kPage);
    WriteBytes(dir / "b.htm", kPage);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A home folder inside the scratch folder keeps the program away from the files of whoever
    // runs the test.
    environment.insert("HOME", QString::fromStdString(dir / "home"));
    // Qt's offscreen platform lets the program open its window without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // With this variable set, the test counts on the program printing its status line and ending
    // by itself within the 20 seconds waited for.
    environment.insert("QUARVEL_SMOKE_CHECK", "1");
    program.setProcessEnvironment(environment);
    // The two files are given as bare names, so they are found only from the folder they lie in.
    program.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
    program.start(QUARVEL_EXE, {"a.htm", "b.htm"});
    QVERIFY(program.waitForFinished(20000));
    const QString said = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(said.contains("status line \"a.htm is opened, the first of the 2 files given: the window takes one at a "
                           "time\""),
             qPrintable(said));
    QVERIFY(!program.readAllStandardError().contains("quarvel:"));  // the toolkit may warn, the program does not
  }

  // Convert, change the model as an LDraw editor would, convert again:
  // Cancel keeps the user's file byte for byte, Replace replaces it.
  void anEditedModelIsReplacedOnlyWhenTheUserSaysSo() {
    Windows w;
    WriteBytes(w.dir / "set.htm", kPage);
    QVERIFY(w.SelectPage("set.htm"));
    w.Click("Button15");
    // There was no set.ldr before the first conversion, so there was nothing to ask about.
    QVERIFY(w.dialogs.questions.isEmpty());
    // The added line is what makes the model differ from the one just converted, and it is the
    // text looked for at the end to see which version survived.
    const std::string edited = ReadBytes(w.dir / "set.ldr") + "0 my own work\r\n";
    WriteBytes(w.dir / "set.ldr", edited);
    // Convert is disabled after a run that worked, so the page has to be selected again, and View
    // is enabled again by Reset.
    w.Click("Button3");
    QVERIFY(w.SelectPage("set.htm"));
    w.Click("Button15");
    QCOMPARE(w.dialogs.questions,
             QStringList({"set.ldr already exists and was changed since it was converted. Replace it?"}));
    QCOMPARE(ReadBytes(w.dir / "set.ldr"), edited);
    QCOMPARE(w.Main<QLabel>("Label90")->text(), QString("set.ldr kept: nothing was written"));
    // Keeping the file leaves Convert enabled, so the second answer can be given without selecting
    // the page once more.
    QVERIFY(w.Enabled("Button15"));
    w.dialogs.replace = true;
    w.Click("Button15");
    // The question is asked anew at each Convert: the first answer is not remembered, and Replace
    // applies to this run.
    QCOMPARE(w.dialogs.questions.size(), 2);
    QVERIFY(ReadBytes(w.dir / "set.ldr").find("my own work") == std::string::npos);
    QVERIFY(w.dialogs.errors.isEmpty());
  }

  void convertWritesTheOutputsAndEnablesReport() {
    Windows w;
    // The list knows 3001 but not 3003. The blue piece of kPage is therefore the one that must be
    // reported as missing.
    WriteBytes(w.dir / "parts.lst", "3001.dat Brick 2 x 4\n");
    // Written after the window has started, so these settings count only from the Reset that
    // follows.
    WriteBytes(w.dir / "Quarvel.ini", "MLCAD=m\r\nPARTS=" + (w.dir / "parts.lst") +
                                          "\r\nFAVORITES=" + (w.dir / "fav.txt") +
                                          "\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\n"
                                          "AUTHOR=Tester\r\n");
    w.Click("Button3");  // Reset reads the new settings and index
    WriteBytes(w.dir / "set.htm", kPage);
    QVERIFY(w.SelectPage("set.htm"));
    w.Main<QRadioButton>("RadioButton1")->setChecked(true);
    // With X set to increment by 20, the two red bricks must land at 20 and 40.
    w.Main<QScrollBar>("ScrollBar1")->setValue(20);
    w.Main<QRadioButton>("RadioButton9")->setChecked(true);
    w.Main<QRadioButton>("RadioButton12")->setChecked(true);
    w.Click("Button15");
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("; ")));
    QVERIFY(!w.Enabled("Button15"));
    QVERIFY(w.Enabled("Button13"));
    QCOMPARE(w.state.document_path, w.dir / "set.txt");
    const std::string model = ReadBytes(w.dir / "set.ldr");
    QVERIFY(model.find("0 Author: Tester\r\n") != std::string::npos);
    // An LDraw part line starts with type 1, then the colour, then x, y and z. So this is a part
    // in colour 4 at x 20 and y 0; the next check finds one at x 40, a step further, with y still
    // 0 because Y's increment is 0.
    QVERIFY(model.find("1 4 20 0 ") != std::string::npos);
    QVERIFY(model.find("1 4 40 0 ") != std::string::npos);
    // The part that is not in the list is written as a comment line (type 0) with its name and
    // colour, so the model keeps a trace of it.
    QVERIFY(model.find("0 3003.DAT Blue (1)   Brick 2 x 2   missing\r\n") != std::string::npos);
    // 3001.DAT stands twice because the page asks for two of it, so the list goes by piece and not
    // by part. The missing 3003 is left out.
    QCOMPARE(ReadBytes(w.dir / "fav.txt"), std::string("[FAVORITES]\r\n3001.DAT\r\n3001.DAT\r\n"));
    QVERIFY(ReadBytes(w.dir / "set.txt").find("TOTAL PIECES = 3\r\n") != std::string::npos);
    const std::string pieces = ReadBytes(w.dir / "set.inv");
    QCOMPARE(std::count(pieces.begin(), pieces.end(), '\n'), 3);

    w.Click("Button13");
    w.Click("Button12");
    // Button13 opens the report and Button12 still opens the page. By now document_path is
    // set.txt, so the page's path has to be kept apart in page_path.
    QCOMPARE(w.shell.opened, (std::vector<std::string>{w.dir / "set.txt", w.dir / "set.htm"}));
  }

  void convertErrorLeavesTheButtons() {
    Windows w;
    // The quantity is "2 " with a blank after the digit. It must be refused as it stands, and the
    // message shows the blank between the quotes.
    WriteBytes(w.dir / "bad.htm",
               "<html>\n<td>2 </td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>B</td>\n");
    QVERIFY(w.SelectPage("bad.htm"));
    w.Click("Button15");
    QCOMPARE(w.dialogs.errors, QStringList({"'2 ' is not a valid integer value"}));
    QVERIFY(w.dialogs.warnings.isEmpty());  // a run that failed warns of nothing more
    QVERIFY(w.Enabled("Button15"));
    QVERIFY(!w.Enabled("Button13"));
    // document_path has already moved on to the report's name although the run failed, so it is no
    // sign of success; the buttons are what tell the two apart.
    QCOMPARE(w.state.document_path, w.dir / "bad.txt");
  }

  void openAndRunCommandsUseTheShell() {
    Windows w(
        "MLCAD=/opt/mlcad\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=/opt/ldd\r\nLDVIEW=/opt/ldview\r\n"
        "SR3DBUILDER=/opt/sr3d\r\nAUTHOR=\r\n");
    for (const char* name : {"Button10", "Button11", "Button16", "Button19"}) w.Click(name);
    // Load commands open the remembered path as it is, even when empty.
    w.Main("Button12")->setEnabled(true);
    w.Click("Button12");
    // Each entry is program, file and folder with bars between them. Nothing is selected yet, so
    // the last two are empty. The order is that of the clicks, which is why Button16's viewer
    // comes before Button19's program.
    QCOMPARE(w.shell.started, (std::vector<std::string>{"/opt/mlcad||", "/opt/ldd||", "/opt/ldview||", "/opt/sr3d||"}));
    QCOMPARE(w.shell.opened, (std::vector<std::string>{""}));
    WriteBytes(w.dir / "m.ldr", "");
    QVERIFY(w.SelectFile("Button1", "m.ldr", "Button6"));
    w.Click("Button5");
    QCOMPARE(w.shell.opened.back(), w.dir / "m.ldr");
    // The model selected is the one the LDraw programs open, in its folder.
    w.Click("Button16");
    QCOMPARE(w.shell.started.back(), "/opt/ldview|" + (w.dir / "m.ldr") + "|" + w.dir.Path().string());
    // Opening the model used up Button5's turn: it is enabled by a selection and disabled again by
    // its own click.
    QVERIFY(!w.Enabled("Button5"));
    QVERIFY(!w.Enabled("Button7"));

    WriteBytes(w.dir / "m.lxf", "");
    w.Click("Button3");
    QVERIFY(w.SelectFile("Button8", "m.lxf", "Button9"));
    w.Click("Button7");
    QCOMPARE(w.shell.opened.back(), w.dir / "m.lxf");
    QVERIFY(!w.Enabled("Button7"));
  }

  void shellOpenFailuresShowTheErrorBox() {
    Windows w("MLCAD=/opt/mlcad\r\nPARTS=\r\nFAVORITES=\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\nAUTHOR=\r\n");
    // With true the message is "Cannot start" and adds where to set the program; with false, as
    // further down, it is "Cannot open" and names the file. The kind of error gives the words
    // after the colon.
    w.shell.failure = ShellFailure{true, Error(ErrorKind::FileNotFound, "/opt/mlcad")};
    w.Click("Button10");
    QCOMPARE(w.dialogs.errors,
             QStringList({"Cannot start /opt/mlcad: File not found\nChoose where MLCAD is in Set Preferences."}));
    QCOMPARE(w.dialogs.error_titles, QStringList({"Quarvel Converter"}));
    // An Open command still makes its button changes.
    WriteBytes(w.dir / "m.ldr", "");
    QVERIFY(w.SelectFile("Button1", "m.ldr", "Button6"));
    w.shell.failure = ShellFailure{false, Error(ErrorKind::NoProgramForFile, w.dir / "m.ldr")};
    w.Click("Button5");
    QCOMPARE(w.dialogs.errors.size(), 2);
    QCOMPARE(w.dialogs.errors.last(), QString::fromStdString("Cannot open " + (w.dir / "m.ldr") +
                                                             ": no program is set to open this kind of file"));
    // The button is disabled although the shell failed, so the change does not wait for the result
    // of opening.
    QVERIFY(!w.Enabled("Button5"));
  }

  void conversionWithoutPartsListWarnsInTheActiveLanguage() {
    Windows w;
    const std::string none = w.dir / "none.lst";
    // Names a parts list that does not exist. The window is already up, so the change is picked up
    // by the Reset at the start of convert.
    WriteBytes(w.state.settings_path, "MLCAD=\r\nPARTS=" + none + "\r\n");
    WriteBytes(w.dir / "set.htm", kPage);
    // One full round: Reset reads the settings and the parts list again and enables View, then the
    // page is selected and converted. If SelectPage fails, the check leaves the lambda before
    // Convert is clicked, and the test goes on after the call.
    auto convert = [&w] {
      w.Click("Button3");
      QVERIFY(w.SelectPage("set.htm"));
      w.Click("Button15");
    };
    convert();
    w.main->findChild<QAction*>("Italian1")->trigger();
    convert();
    // A parts list that is not there is worth a warning and does not stop the conversion, so no
    // error may appear in either language.
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("; ")));
    // The recorded warnings add up over the runs: the first is from the English round and the
    // second from the Italian one. The letter written as \xE8 is Latin-1, hence fromLatin1.
    QCOMPARE(w.dialogs.warnings,
             QStringList({QString::fromStdString("No parts list was found at " + none +
                                                 ", so every part was reported missing. Choose your LDraw "
                                                 "library's parts.lst with Set Preferences."),
                          QString::fromLatin1("Nessun elenco delle parti \xE8 stato trovato in ") +
                              QString::fromStdString(none) +
                              ", quindi tutte le parti sono risultate mancanti. Scegliere il file parts.lst della "
                              "libreria LDraw con Imposta Preferenze."}));
    // With a parts list loaded, no warning.
    WriteBytes(w.dir / "parts.lst", "3001.dat Brick 2 x 4\n");
    WriteBytes(w.state.settings_path, "MLCAD=\r\nPARTS=" + (w.dir / "parts.lst") + "\r\n");
    convert();
    // Still the two from before, so the third round added none.
    QCOMPARE(w.dialogs.warnings.size(), 2);
    QVERIFY(!w.Enabled("Button15") && w.Enabled("Button13"));
  }

  // A folder on another volume (a USB stick, a separate /home) opens, and the
  // drive selector follows it there and back.
  void enteringAFolderOnAnotherVolume() {
    if (geteuid() != 0) QSKIP("mounting a scratch volume needs root");
    Windows w;
    const std::string mount_point = w.dir / "stick";
    std::filesystem::create_directories(mount_point);
    // Even root may be refused a mount, for example in a container, and then the test is skipped.
    // The guard below is not built yet at that point, so nothing that was not mounted gets
    // unmounted.
    if (std::system(("mount -t tmpfs quarvel-test '" + mount_point + "' 2>/dev/null").c_str()) != 0) {
      QSKIP("cannot mount a tmpfs here");
    }
    // Unmounted however the test ends, before the scratch folder goes.
    struct Unmount {
      // Local objects are destroyed in the reverse order of their making. This one is made after w
      // and so goes first, also when a check returns early.
      std::string path;
      ~Unmount() { [[maybe_unused]] const int status = std::system(("umount '" + path + "'").c_str()); }
    } unmount{mount_point};
    // Made after the mount, so the folder lies on the new volume and not on the one beneath it.
    std::filesystem::create_directories(mount_point + "/photos");
    auto* folders = w.Main<DirectoryListBox>("DirectoryListBox1");
    auto* drives = w.Main<DriveComboBox>("DriveComboBox1");
    // Activates the row that holds the given full path, which each row keeps as its user data, and
    // returns false if the list has no such row. It returns right after the signal, because
    // opening a folder changes the very list the loop is going over.
    auto enter = [folders](const std::string& path) {
      for (int i = 0; i < folders->count(); ++i) {
        if (folders->item(i)->data(Qt::UserRole).toString() == QString::fromStdString(path)) {
          emit folders->itemActivated(folders->item(i));
          return true;
        }
      }
      return false;
    };
    w.BrowseScratchFolder();
    // Noted before the volume is entered, to be compared again after the way back.
    const QString home_drive = drives->Drive();
    QVERIFY(enter(mount_point));
    const QString stick = QString::fromStdString(mount_point);
    QCOMPARE(QString::fromStdString(w.Browser().Folder()), stick);
    QCOMPARE(drives->Drive(), stick);
    // The open folder and its ancestors show the open icon, subfolders the closed one.
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    const QImage open = image(FolderIcon(true));
    const QImage closed = image(FolderIcon(false));
    // If the two pictures were the same, the loop below would pass whatever icon a row had.
    QVERIFY(open != closed);
    for (int i = 0; i < folders->count(); ++i) {
      // The volume holds a single subfolder, photos, so every other row must be the open folder or
      // one above it.
      const bool below = folders->item(i)->data(Qt::UserRole).toString() == stick + "/photos";
      QCOMPARE(image(folders->item(i)->icon()), below ? closed : open);
    }
    QCOMPARE(folders->currentItem()->data(Qt::UserRole).toString(), stick);

    // The scratch folder lies above the mount point, so the list still offers it as a row to go
    // back by.
    QVERIFY(enter(w.dir.Path().string()));
    QCOMPARE(w.Browser().Folder(), w.dir.Path().string());
    QCOMPARE(drives->Drive(), home_drive);
  }

  void resetRestoresTheControls() {
    Windows w;
    WriteBytes(w.dir / "m.lxf", "");
    QVERIFY(w.SelectFile("Button8", "m.lxf", "Button9"));
    // The other choice of each group is taken, so that none of the controls can pass the checks
    // below just by having stayed where it was.
    for (const char* name : {"RadioButton1", "RadioButton6", "RadioButton3", "RadioButton9", "RadioButton11"}) {
      w.Main<QRadioButton>(name)->setChecked(true);
    }
    w.Main<QRadioButton>("RadioButton12")->setChecked(true);
    for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3"}) w.Main<QScrollBar>(name)->setValue(2000);
    QCOMPARE(StepDisplays(w), QStringList({"2000", "2000", "2000"}));
    // Taking the favourites option brings up a warning when it is clicked. Clearing the record
    // here means that the last check speaks for Reset alone, which turns the option off without
    // one.
    w.dialogs.warnings.clear();
    w.Click("Button3");
    QCOMPARE(EnabledButtons(w), QStringList({"Button14", "Button1", "Button8"}) + kAlwaysEnabled);
    QCOMPARE(w.Browser().Mask(), std::string("xyz*.xyz"));
    QCOMPARE(w.Main<QLineEdit>("Edit5")->text(), QString());
    QCOMPARE(StepDisplays(w), QStringList({"400", "0", "400"}));
    QCOMPARE(OptionsText(w.main->ChosenConversionOptions()), kStartOptions);
    QVERIFY(w.state.document_path.empty() && w.state.page_path.empty());
    // Reset is held to ResetDefaults, while the first display is held to StartupDefaults.
    QVERIFY(w.state.settings == ResetDefaults());
    for (const char* name :
         {"RadioButton2", "RadioButton5", "RadioButton4", "RadioButton8", "RadioButton10", "RadioButton13"}) {
      QVERIFY2(w.Main<QRadioButton>(name)->isChecked(), name);
    }
    QVERIFY(w.dialogs.warnings.isEmpty());
  }

  void favoritesWarningSpeaksTheActiveLanguage() {
    Windows w;
    auto* yes = w.Main<QRadioButton>("RadioButton12");
    yes->click();
    // A second click on the chosen button must not warn again. Of the four clicks here, the first
    // and the last warn, once in each language, which gives the two warnings expected.
    yes->click();  // already selected: nothing
    w.Main<QRadioButton>("RadioButton13")->click();
    w.main->findChild<QAction*>("Italian1")->trigger();
    yes->click();
    QCOMPARE(w.dialogs.warnings,
             QStringList({"Warning ... with this option you will overwrite MLC_Favorites.txt",
                          QString::fromLatin1("Attenzione ... con questa opzione il file MLC_Favorites.txt sar\xE0 "
                                              "riscritto")}));
    QVERIFY(yes->isChecked());
  }

  // The window goes on handling its events while the run holds the thread
  // (a timer due at once fires during the run), with the busy cursor on,
  // Convert disabled and the line saying how far it got; afterwards the
  // cursor is back.
  void aLongConversionKeepsTheWindowGoing() {
    Windows w;
    std::string page = "<html>\n";
    // Each row adds one piece, so the status line must end up with 2000 pieces. The length also
    // gives the run time to hand control back to the window while it is going on.
    for (int row = 0; row < 2000; ++row)
      page += "<td>1</td><td><a href=\"/inv/parts/3003\">3003</a></td><td>Blue</td><td>Brick</td>\n";
    WriteBytes(w.dir / "long.htm", page);
    QVERIFY(w.SelectPage("long.htm"));
    QStringList seen;
    // A timer of 0 fires when events are next handled. The click below returns only after the
    // conversion, and the test handles no events between that and the check of seen, so an entry
    // there has to come from within the run.
    QTimer::singleShot(0, w.main.get(), [&] {
      seen << QString("%1|%2|%3")
                  .arg(QApplication::overrideCursor() != nullptr &&
                               QApplication::overrideCursor()->shape() == Qt::BusyCursor
                           ? "busy"
                           : "idle")
                  .arg(w.Enabled("Button15") ? "on" : "off")
                  .arg(w.Main<QLabel>("Label90")->text());
    });
    w.Click("Button15");
    // The timer is a single shot, so one entry means it fired during the run; none would mean the
    // window stood still.
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].startsWith("busy|off|Converting long.htm"), qPrintable(seen[0]));
    // Qt keeps override cursors on a stack and returns null when it is empty, so this also catches
    // a cursor set twice and taken back once.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(w.dialogs.errors.isEmpty());
    QVERIFY(w.Main<QLabel>("Label90")->text().startsWith("long.htm: 2000 pieces"));
  }

  void unreadableSettingsFileAtStartup() {
    // Makes the first file operation fail with code 5, which the test expects to be shown as "File
    // access denied". It is declared before the window that holds its address, and so outlives it.
    quarvel::testing::FaultyFileSystem open_fails(1, 5);
    Windows w("MLCAD=x\r\n", &open_fails);
    QCOMPARE(w.dialogs.errors, QStringList({"File access denied\n" + QString::fromStdString(w.state.settings_path)}));
    // The settings stay as a plain Settings{}: the defaults that firstDisplay finds were not
    // filled in, because the start stopped at the failed read.
    QVERIFY(w.state.settings == Settings{});
    QVERIFY(w.Enabled("Button2") && w.Enabled("Button15"));  // as designed: the sequence stopped first
    QCOMPARE(w.state.colors.ColorNames().front(), std::string());
  }

  // Every file operation of a conversion made to fail in turn: the error
  // shows, Convert stays enabled and Report keeps its state.
  void everyFailurePointOfAConversion() {
    Windows w;
    w.state.settings.favorites_path = w.dir / "fav.txt";
    WriteBytes(w.dir / "set.htm", kPage);
    QVERIFY(w.SelectPage("set.htm"));
    w.Main<QRadioButton>("RadioButton12")->setChecked(true);
    w.state.settings.favorites_path = w.dir / "fav.txt";
    // With 0 and 0 nothing is made to fail. This run counts the file operations, and the count
    // sets how many runs the loop makes.
    quarvel::testing::FaultyFileSystem counter(0, 0);
    w.state.files = &counter;
    w.Click("Button15");
    QVERIFY(w.dialogs.errors.isEmpty());
    // A conversion that went past the file system would leave nothing to fail.
    QVERIFY(counter.Operations() > 8);
    for (std::int64_t n = 1; n <= counter.Operations(); ++n) {
      // The run that worked disabled Convert, so it is turned on by hand.
      w.Main("Button15")->setEnabled(true);
      // The report button starts disabled for odd n and enabled for even n. A failed run that
      // always set it, or always cleared it, would be caught by one or the other.
      w.Main("Button13")->setEnabled(n % 2 == 0);
      // Fails operation n and is made anew for each round, so its count starts from the beginning.
      // With n at 1 the first operation of the run fails, with 2 the second, up to the number
      // counted.
      quarvel::testing::FaultyFileSystem faulty(n, 101);
      w.state.files = &faulty;
      w.dialogs.errors.clear();
      w.Click("Button15");
      QCOMPARE(w.dialogs.errors.size(), 1);
      const QStringList lines = w.dialogs.errors.front().split('\n');
      QCOMPARE(lines.size(), 2);
      QCOMPARE(lines[0], QString("Disk full"));
      // The file named differs with the operation that failed, so just the folder is checked: the
      // path must lie in the scratch folder.
      QVERIFY2(lines[1].startsWith(QString::fromStdString(w.dir / "")), qPrintable(lines[1]));
      QVERIFY(w.Enabled("Button15"));
      QCOMPARE(w.Enabled("Button13"), n % 2 == 0);
    }
    // The counter and the last faulty file system are gone before w is, so the state must not be
    // left pointing at them.
    w.state.files = &RealFileSystem();
  }

  void realFailingFilesShowTheirErrorAndTheProgramGoesOn() {
    Windows w;
    WriteBytes(w.dir / "set.htm", kPage);
    std::filesystem::create_directory(w.dir / "set.ldr");  // a folder where the model goes
    QVERIFY(w.SelectPage("set.htm"));
    w.Click("Button15");
    QCOMPARE(w.dialogs.errors, QStringList({"File access denied\n" + QString::fromStdString(w.dir / "set.ldr")}));
    // Clears the way. Convert stayed enabled after the error, so the same page can be converted
    // again without selecting it.
    std::filesystem::remove(w.dir / "set.ldr");
    w.Click("Button15");
    QCOMPARE(w.dialogs.errors.size(), 1);
    QVERIFY(w.Enabled("Button13"));

    // An unreadable parts list at Reset: the error shows, the controls stay.
    WriteBytes(w.state.settings_path, "MLCAD=\r\nPARTS=/proc/self/mem\r\n");
    w.Click("Button3");
    QCOMPARE(w.dialogs.errors.last(), QString("I/O error 30 (Input/output error)\n/proc/self/mem"));
    QVERIFY(w.Enabled("Button13"));  // the control reset did not run
    // The settings were taken over before the parts list was read, so the new path stays in force
    // although its list failed to load.
    QCOMPARE(w.state.settings.parts_list_path, std::string("/proc/self/mem"));
  }

  // Real files that fail or need care, over earlier outputs: the error box
  // names the file on its own line and every earlier output stays as it was.
  void realFilesAllOrNothing_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("favorites");  // in the scratch folder unless absolute
    QTest::addColumn<QString>("error");      // %1 stands for the scratch folder
    QTest::addColumn<QString>("document");
    QTest::newRow("favourites folder not writable") << "locked"
                                                    << "locked/fav.txt"
                                                    << "File access denied\n%1/locked"
                                                    << "set.ldr";
    // On Linux /dev/full can be opened, and writing to it fails with "no space left", so this
    // failure comes later than the one of the locked folder.
    QTest::newRow("favourites on a full device") << ""
                                                 << "/dev/full"
                                                 << "Disk full\n/dev/full"
                                                 << "set.txt";
    // Written as asked, the favourites would replace the very page being read, so the run is
    // refused and document_path stays on the page.
    QTest::newRow("favourites file is the page") << ""
                                                 << "set.htm"
                                                 << "%1/set.htm is both an input and an output of this run"
                                                 << "set.htm";
    QTest::newRow("read-only model") << "read-only model"
                                     << "fav.txt"
                                     << "File access denied\n%1/set.ldr"
                                     << "set.ldr";
    QTest::newRow("model is a link") << "linked model"
                                     << "fav.txt"
                                     << ""
                                     << "set.txt";
  }

  void realFilesAllOrNothing() {
    QFETCH(QString, setup);
    QFETCH(QString, favorites);
    QFETCH(QString, error);
    QFETCH(QString, document);
    Windows w;
    const std::string folder = w.dir.Path().string();
    // An absolute path such as /dev/full is used as it is; the others go into the scratch folder.
    const std::string favorites_path =
        favorites.startsWith('/') ? favorites.toStdString() : w.dir / favorites.toStdString();
    WriteBytes(w.dir / "Quarvel.ini", "MLCAD=\r\nPARTS=\r\nFAVORITES=" + favorites_path +
                                          "\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\nSR3DBUILDER=\r\nAUTHOR=Now\r\n");
    w.Click("Button3");
    WriteBytes(w.dir / "set.htm", kPage);
    // The page is in the list too, though it is no output, so that it is compared with the rest.
    // It must be the same after the run whether that worked or not.
    const std::vector<std::string> outputs = {"set.ldr", "set.inv", "set.txt", "set.htm"};
    if (setup == "linked model") {
      std::filesystem::create_directory(w.dir / "models");
      // The link's target is relative and so is looked up from the folder the link lies in, which
      // leads to models/real.ldr in the scratch folder.
      std::filesystem::create_symlink("models/real.ldr", w.dir / "set.ldr");
    }
    for (const auto& name : outputs) {
      if (name != "set.htm") WriteBytes(w.dir / name, "earlier " + name);
    }
    std::vector<std::string> earlier;
    // Read back before the lock is put on, so the comparison at the end has the contents as they
    // were on the disk.
    for (const auto& name : outputs) earlier.push_back(ReadBytes(w.dir / name));
    std::optional<quarvel::testing::Unwritable> lock;
    if (setup == "locked") {
      std::filesystem::create_directory(w.dir / "locked");
      lock.emplace(w.dir / "locked");
    }
    if (setup == "read-only model") lock.emplace(w.dir / "set.ldr");
    if (lock && !lock->Ok()) QSKIP(lock->SkipReason().c_str());
    QVERIFY(w.SelectPage("set.htm"));
    w.Main<QRadioButton>("RadioButton12")->setChecked(true);
    w.dialogs.replace = true;  // the earlier model is not this program's: the user is asked, and replaces it
    w.Click("Button15");
    // Taken off as soon as the run is over, because the checks read and walk the folder and the
    // scratch folder has to be removable afterwards.
    lock.reset();

    // replace changes error itself. The text is still not empty afterwards, so the tests of
    // isEmpty below go on telling the two outcomes apart.
    QCOMPARE(w.dialogs.errors,
             error.isEmpty() ? QStringList() : QStringList({error.replace("%1", QString::fromStdString(folder))}));
    QCOMPARE(w.state.document_path, w.dir / document.toStdString());
    QCOMPARE(w.Enabled("Button15"), !error.isEmpty());
    QCOMPARE(w.Enabled("Button13"), error.isEmpty());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      // After a failure all four files must be as they were. After a run that worked this holds
      // for the page alone, since the outputs are new.
      if (!error.isEmpty() || outputs[i] == "set.htm") QCOMPARE(ReadBytes(w.dir / outputs[i]), earlier[i]);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(w.dir.Path())) {
      // No name may start with a dot, in subfolders either, so a run that works through hidden
      // temporary files has to remove them, also when it fails.
      QVERIFY2(!entry.path().filename().string().starts_with("."), entry.path().c_str());
    }
    if (setup == "linked model") {
      // The new model has to go through the link into models/real.ldr. Putting a fresh file in
      // place of set.ldr would leave the content right but the link gone.
      QVERIFY(std::filesystem::is_symlink(w.dir / "set.ldr"));
      QVERIFY(ReadBytes(w.dir / "models/real.ldr").find("0 Author: Now\r\n") != std::string::npos);
    }
    // Run as root, a program that renames a finished file into place could turn the device into an
    // ordinary file for the whole machine.
    QVERIFY(std::filesystem::is_character_file("/dev/full"));
  }

  // The Database menu's command, by its shortcut's action: the dialog's
  // completer offers the fixture's sets as the user types, and the set is
  // written into the folder the window shows, as a page's outputs are.
  void aSetByNumberIsConvertedIntoTheFolderShown() {
    Windows w;
    const std::filesystem::path download = w.dir.Path() / "download";
    std::filesystem::copy(std::filesystem::path(QUARVEL_FIXTURES_DIR) / "rebrickable", download);
    w.state.rebrickable_database = w.dir / "rebrickable.sqlite";
    ImportRebrickable(download, w.state.rebrickable_database, nullptr);
    std::filesystem::create_directory(w.dir.Path() / "shown");
    // Sets the folder in the browser and selects no page, so the outputs can get their place only
    // from the folder shown.
    w.main->Browser().ShowFolder(w.dir / "shown");
    auto* command = w.Main<QAction>("SetByNumber1");
    QVERIFY(command != nullptr);
    QCOMPARE(command->text(), QString("Convert a set b&y number..."));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(w.Main<QMenu>("Database1")->title(), QString("Data&base"));
    // Each text is typed in turn and its offers recorded as one entry with bars between the sets.
    // "912" finds the numbers that begin with it; "police" finds names with the word at any place
    // and in either case, and so also the Big Box.
    w.dialogs.typed = {"912", "police"};
    // Typed without the variant; the files written are named 9120-1, so the number was completed.
    w.dialogs.set_answer = "9120";
    command->trigger();
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("\n")));
    QCOMPARE(w.dialogs.set_titles, QStringList{"Convert a set by number"});
    QCOMPARE(w.dialogs.offered, QStringList({"9120-1 Police Station|9121-1 Police Car",
                                             "1000-1 Big Box, with a Police Station|9120-1 Police Station|9121-1 "
                                             "Police Car"}));
    for (const char* output : {"9120-1.ldr", "9120-1.inv", "9120-1.txt"}) {
      QVERIFY2(std::filesystem::exists(w.dir.Path() / "shown" / output), output);
    }
    const QString status = w.Main<QLabel>("Label90")->text();
    QVERIFY2(status.startsWith("9120-1: ") && status.endsWith(" -> 9120-1.ldr"), qPrintable(status));
    QVERIFY(w.Enabled("Button13"));
    // A set taken by number selects no page, so Convert has nothing to work on, while the report
    // can be opened.
    QVERIFY(!w.Enabled("Button15"));
    // Again: this window's model is replaced without a question; in Italian.
    w.Main<QAction>("Italian1")->trigger();
    QCOMPARE(command->text(), QString("Con&verti un set per numero..."));
    // Nothing is typed this time, but set_answer is still 9120, so the same set is written over
    // its own outputs.
    w.dialogs.typed.clear();
    command->trigger();
    QVERIFY(w.dialogs.questions.isEmpty());
    QCOMPARE(w.dialogs.set_titles.back(), QString("Converti un set per numero"));
  }

  void withoutADatabaseTheSetCommandSaysHowToGetOne() {
    Windows w;
    w.state.rebrickable_database = w.dir / "none.sqlite";
    w.Main<QAction>("SetByNumber1")->trigger();
    // No title was recorded, so the dialog for the number was not opened: the check for the
    // database comes before it.
    QVERIFY(w.dialogs.set_titles.isEmpty());
    QCOMPARE(w.dialogs.warnings.size(), 1);
    QVERIFY(w.dialogs.warnings[0].contains("quarvel-convert --import-rebrickable FOLDER"));
  }

  void endClosesTheWindow() {
    Windows w;
    w.Click("Button4");
    // The click hides the window and marks it as ending; both are checked, since a window can be
    // hidden without the program being over.
    QVERIFY(!w.main->isVisible());
    QVERIFY(w.main->Ending());
  }
};

}  // namespace quarvel::ui::testing

// Supplies main with a QApplication and runs the slots of the class. It stands outside the
// namespaces, hence the full name. The include after it brings in the code moc generates for
// Q_OBJECT, which is needed here because the class is defined in a source file and not in a
// header.
QTEST_MAIN(quarvel::ui::testing::MainWindowTest)
#include "main_window_test.moc"
