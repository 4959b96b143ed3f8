// SPDX-License-Identifier: GPL-3.0-or-later
// The Preferences window, the two languages, the Help and About windows, and
// that every caption fits its control.
#include <QtTest>

#include <QGroupBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>

#include "app/program_identity.h"
#include "support/scoped_environment.h"
#include "ui/change_dialog.h"
#include "ui/link_label.h"
#include "ui/qt_text.h"
#include "window_logic/captions.h"
#include "window_logic/info_layout.h"
#include "window_fixture.h"

namespace quarvel::ui::testing {
namespace {

using quarvel::testing::CrLfLines;
using quarvel::testing::ReadBytes;
using quarvel::testing::WriteBytes;
using window_logic::CaptionRow;
using window_logic::CaptionTable;
using window_logic::CaptionWindow;
using window_logic::kLicenceLabel;
using window_logic::kLicenceLine;

// Gives the caption of a button of either kind, push or radio, or of a label, and an empty text
// for other widgets; the fit test below skips whatever comes back empty.
QString Text(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

}  // namespace

// Drives the windows through their controls, found by object name, and reads the outcome from the
// controls, the settings file, or what the scripted dialogs and the recording shell noted. A test
// builds its own Windows, so settings, selections and queued answers do not pass from one test to
// the next. The font and the translators belong to the whole application instead, which is why the
// tests that change those for their own sake put them back.
class SecondaryWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Two memories are told apart here: the text a row shows, which goes back to the setting when
  // the window closes unsaved, and the last file picked with Change, which outlives that closing.
  // A cancelled dialog gives back the remembered pick, or leaves the row alone while there is
  // none.
  void changeKeepsOrRecallsThePickedFile() {
    Windows w;
    w.Click("Button18");
    QVERIFY(w.preferences->isVisible());
    auto* display = w.Prefs<QLineEdit>("Edit1");
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().mlcad_path));
    QVERIFY(!display->isReadOnly());
    // Answers are used up in order: the empty one is a cancel, the second a pick. The third press
    // of Button1 finds none left and counts as a cancel too.
    w.dialogs.answers = {"", "/picked/mlcad"};
    w.Prefs("Button1")->click();  // cancelled at first use
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().mlcad_path));
    w.Prefs("Button1")->click();
    QCOMPARE(display->text(), QString("/picked/mlcad"));
    w.preferences->close();
    QVERIFY(!w.preferences->isVisible());
    // Closing must not write the pick anywhere; the row's return to the default below depends on
    // it.
    QVERIFY(!std::filesystem::exists(w.state.settings_path));
    w.Click("Button18");
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().mlcad_path));
    w.Prefs("Button1")->click();  // cancelled after an earlier pick: the pick again
    QCOMPARE(display->text(), QString("/picked/mlcad"));
    // The name handed to the dialog at each of the three openings: nothing at first, still nothing
    // after the cancel, then the pick, even though the window was closed in between.
    QCOMPARE(w.dialogs.remembered_names, QStringList({"", "", "/picked/mlcad"}));
#ifdef _WIN32
    QCOMPARE(w.dialogs.filters.first(), QString("Exe files (*.exe)"));
#else
    // Programs here seldom end in .exe: a program's row lists what one may run.
    QCOMPARE(w.dialogs.filters.first(), QString("Programs (*)"));
    WriteBytes(w.dir / "program", "#!/bin/sh\n");
    // The execute bit is what separates this file from notes.txt in the listing below.
    std::filesystem::permissions(w.dir / "program", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    WriteBytes(w.dir / "notes.txt", "");
    std::filesystem::create_directory(w.dir / "apps");
    // Lists the folder with the same entry filter the dialog would use. The folder apps must stay
    // in the list, or the user could not walk into it; notes.txt drops out because it cannot be
    // run.
    const QDir listed(QString::fromStdString(w.dir.Path().string()), "*", QDir::Name,
                      ChangeDialogEntries(w.dialogs.filters.first()));
    QCOMPARE(listed.entryList(), QStringList({"apps", "program"}));
#endif
    w.Prefs("Button2")->click();
    QVERIFY(w.dialogs.filters.last().startsWith("Parts (*.lst)"));
    QVERIFY(ChangeDialogEntries(w.dialogs.filters.last()).testFlag(QDir::Files));
    // A parts list is plain data without an execute bit, so asking for executables here would hide
    // the very file the user is looking for.
    QVERIFY(!ChangeDialogEntries(w.dialogs.filters.last()).testFlag(QDir::Executable));
#ifndef _WIN32
    // The entry filter is worked out from the filter's text, and that text changes with the
    // language, so the Italian wording has to lead to executables as well.
    w.main->findChild<QAction*>("Italian1")->trigger();
    w.Prefs("Button1")->click();
    QCOMPARE(w.dialogs.filters.last(), QString("Programmi (*)"));
    QVERIFY(ChangeDialogEntries(w.dialogs.filters.last()).testFlag(QDir::Executable));
    w.Prefs("Button2")->click();
    QCOMPARE(w.dialogs.filters.last(), QString("Parts (*.lst);;Tutti i file (*)"));
    w.main->findChild<QAction*>("English1")->trigger();
#endif
  }

  // Author is typed; a path may be typed or pasted into a row as well.
  void typedAuthorAndPathAreSaved() {
    // Every setting has a different value, so a row saved under another's key would show up in the
    // comparison of the whole file below.
    Windows w("MLCAD=m\r\nPARTS=p\r\nFAVORITES=f\r\nNOTEPAD=n\r\nLDD=d\r\nLDVIEW=v\r\nSR3DBUILDER=s\r\nAUTHOR=a\r\n");
    w.Click("Button18");
    auto* author = w.Prefs<QLineEdit>("Edit8");
    // With the old text selected, the first key replaces the "a" from the settings instead of
    // adding to it.
    author->selectAll();
    QTest::keyClicks(author, "Zo");
    author->insert(QString::fromUtf8("\xC3\xAB"));  // as a compose key or a paste gives it
    QTest::keyClicks(author, " Brick");
    auto* ldview = w.Prefs<QLineEdit>("Edit6");
    ldview->clear();
    QTest::keyClicks(ldview, "/usr/bin/ldview");
    w.Prefs("Button8")->click();
    QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join("; ")));
    // The six rows left alone come back unchanged and in the same order, with CR LF line ends, and
    // the accented letter is stored as its two UTF-8 bytes.
    QCOMPARE(ReadBytes(w.state.settings_path),
             std::string("MLCAD=m\r\nPARTS=p\r\nFAVORITES=f\r\nNOTEPAD=n\r\nLDD=d\r\nLDVIEW=/usr/bin/ldview\r\n"
                         "SR3DBUILDER=s\r\nAUTHOR=Zo\xC3\xAB Brick\r\n"));
    // The running program has to take over the saved values at once, without a restart.
    QCOMPARE(w.state.settings.author, std::string("Zo\xC3\xAB Brick"));
  }

  // One-letter values, all different, tie each box to its setting. The boxes are numbered in the
  // order of the settings but the labels are not, so the label names are listed in row order:
  // Label3 stands beside Edit1, Label5 beside Edit2.
  void eachDisplayShowsItsSetting() {
    Windows w("MLCAD=m\r\nPARTS=p\r\nFAVORITES=f\r\nNOTEPAD=n\r\nLDD=d\r\nLDVIEW=v\r\nSR3DBUILDER=s\r\nAUTHOR=a\r\n");
    w.Click("Button18");
    QStringList shown;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
      shown << w.Prefs<QLineEdit>(name)->text();
    }
    QCOMPARE(shown, QStringList({"m", "p", "f", "n", "d", "v", "s", "a"}));
    QStringList labels;
    for (const char* name : {"Label3", "Label5", "Label4", "Label1", "Label9", "Label7", "Label8", "Label6"}) {
      labels << WithoutMnemonic(w.Prefs<QLabel>(name)->text()).trimmed();
    }
    QCOMPARE(labels,
             QStringList({"MLCad", "Parts", "Favorites", "Notepad", "LDD", "LDView", "SR 3D Builder", "Author"}));
  }

  // A Change dialog opens in the folder of the file its row shows, or in the
  // home folder when that file is not there; on Windows in its design folder.
  void changeDialogsOpenInTheConfiguredFolder() {
    // The windows are built before HOME is changed, so their start still sees the old home; the
    // dialogs opened later see the new one.
    Windows w;
    quarvel::testing::ScopedEnvironment environment;
    environment.Set("HOME", (w.dir / "home").c_str());
    std::filesystem::create_directories(w.dir / "apps");
    WriteBytes(w.dir / "apps/mlcad", "");
    // One path of each kind: apps/mlcad exists, so its dialog opens in apps; none/parts.lst does
    // not, so its dialog falls back to HOME.
    WriteBytes(w.state.settings_path,
               "MLCAD=" + (w.dir / "apps/mlcad") + "\r\nPARTS=" + (w.dir / "none/parts.lst") + "\r\n");
    // The settings file was written after the windows were built, so Reset comes before
    // Preferences is opened, for the rows to show the new paths.
    w.Click("Button3");
    w.Click("Button18");
    w.Prefs("Button1")->click();
    w.Prefs("Button2")->click();
#ifdef _WIN32
    QCOMPARE(w.dialogs.folders, QStringList({"c:\\Ldraw\\apps\\mlcad", "c:\\Ldraw"}));
#else
    QCOMPARE(w.dialogs.folders,
             QStringList({QString::fromStdString(w.dir / "apps"), QString::fromStdString(w.dir / "home")}));
#endif
  }

  // Closing without saving reads the settings again and keeps the user's
  // options and selection.
  void closingReloadsTheSettingsAndKeepsTheChoices() {
    Windows w;
    WriteBytes(w.dir / "set.htm", "<html>\n");
    QVERIFY(w.SelectPage("set.htm"));
    // Neither this option nor the selected page is kept in the settings file, so reading that file
    // again must leave both as they are.
    w.Main<QRadioButton>("RadioButton9")->setChecked(true);
    w.Click("Button18");
    // Changed behind the open window's back: the new path can reach the state only if closing
    // reads the file again.
    WriteBytes(w.state.settings_path, "MLCAD=" + (w.dir / "elsewhere") + "\r\n");
    w.preferences->close();
    QCOMPARE(w.state.settings.mlcad_path, w.dir / "elsewhere");
    QVERIFY(w.Main<QRadioButton>("RadioButton9")->isChecked());
    // The convert button is enabled while a page is selected, so this shows the selection in the
    // window, and the next line shows it in the state.
    QVERIFY(w.Enabled("Button15"));
    QCOMPARE(w.state.page_path, w.dir / "set.htm");
    QVERIFY(w.dialogs.errors.isEmpty());
  }

  // Follows one picked path all the way: from the dialog into the row, from the row into the file,
  // and from the file into the settings and the parts index.
  void saveWritesTheFileAndReloadsTheIndex() {
    Windows w;
    WriteBytes(w.dir / "parts.lst", "3001.dat Brick\n3002.dat Brick\n");
    w.Click("Button18");
    w.dialogs.answers = {QString::fromStdString(w.dir / "parts.lst")};
    w.Prefs("Button2")->click();
    w.Prefs("Button8")->click();
    QVERIFY(w.dialogs.errors.isEmpty());
    QVERIFY(!w.preferences->isVisible());
    // All eight rows are written, not just the changed one, so the file spells out the defaults
    // too.
    QCOMPARE(ReadBytes(w.state.settings_path),
             CrLfLines({"MLCAD=" + StartupDefaults().mlcad_path, "PARTS=" + (w.dir / "parts.lst"),
                        "FAVORITES=" + StartupDefaults().favorites_path, "NOTEPAD=" + StartupDefaults().notepad_path,
                        "LDD=" + StartupDefaults().ldd_path, "LDVIEW=" + StartupDefaults().ldview_path,
                        "SR3DBUILDER=" + StartupDefaults().sr3d_builder_path, "AUTHOR=Unknow"}));
    // The two lines of parts.lst are counted right after the save, with no Reset in between.
    QCOMPARE(w.state.parts_table.PartsCount(), 2);
    QCOMPARE(w.state.settings.parts_list_path, w.dir / "parts.lst");
  }

  // Preferences resizes as the main window does: a wider window widens the
  // path boxes and keeps the buttons at their distance from its right edge.
  void preferencesWidensItsPathBoxes() {
    Windows w;
    w.Click("Button18");
    QLineEdit* path = w.Prefs<QLineEdit>("Edit2");
    QPushButton* save = w.Prefs("Button8");
    QWidget* client = save->parentWidget();
    QTRY_VERIFY(w.preferences->isVisible());
    // The button's distance is taken from its left edge to the right edge of the client area. A
    // window 150 wider should move the button 150 to the right and leave this number the same.
    const int path_width = path->width(), save_from_right = client->width() - save->x();
    QLabel* label = w.Prefs<QLabel>("Label5");
    const QRect label_place = label->geometry();
    w.preferences->resize(w.preferences->size() + QSize(150, 40));
    // The layout may follow the resize only when events are handled, so this comparison waits and
    // retries; once it holds, the button and the label can be compared directly.
    QTRY_COMPARE(path->width(), path_width + 150);
    QCOMPARE(client->width() - save->x(), save_from_right);
    // The label keeps both place and size: the extra width goes to the path box, and the extra 40
    // of height does not shift the row.
    QCOMPARE(label->geometry(), label_place);
  }

  void saveMakesTheSettingsFolder() {
    Windows w;
    // Neither config nor quarvel exists yet, so saving has to make both levels before it can open
    // the file.
    w.state.settings_path = w.dir / "config/quarvel/Quarvel.ini";
    w.Click("Button18");
    w.Prefs("Button8")->click();
    QVERIFY(w.dialogs.errors.isEmpty());
    QCOMPARE(ReadBytes(w.state.settings_path).substr(0, 6), std::string("MLCAD="));
  }

  void failedSaveKeepsTheWindowOpen() {
    Windows w;
    WriteBytes(w.dir / "a-file", "");
    // A regular file stands where the folder should be, so the save fails whatever rights the user
    // running the tests has.
    w.state.settings_path = w.dir / "a-file/Quarvel.ini";
    w.Click("Button18");
    w.Prefs("Button8")->click();
    // Exactly one error is shown, naming the path that failed. The window stays open so that what
    // the user typed is not lost.
    QCOMPARE(w.dialogs.errors, QStringList({"Invalid filename\n" + QString::fromStdString(w.state.settings_path)}));
    QVERIFY(w.preferences->isVisible());
  }

  void escapeClosesTheSecondaryWindowsAndEnterPressesTheFocusedButton() {
    Windows w;
    w.Click("Button18");
    QTest::keyClick(w.preferences.get(), Qt::Key_Escape);
    QVERIFY(!w.preferences->isVisible());
    for (QWidget* window : {static_cast<QWidget*>(w.help.get()), static_cast<QWidget*>(w.about.get())}) {
      window->show();
      QTest::keyClick(window, Qt::Key_Escape);
      QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    // Escape must not close the main window, which would end the user's work with one stray key.
    QTest::keyClick(w.main.get(), Qt::Key_Escape);
    QVERIFY(w.main->isVisible());

    QPushButton* view = w.Main("Button14");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    // The mask Button14 sets is the visible trace that Return pressed the button and did not
    // merely reach it.
    QCOMPARE(w.Browser().Mask(), std::string("*.htm;*.xml;*.bsx;*.csv"));
    w.Click("Button18");
    QPushButton* save = w.Prefs("Button8");
    save->setFocus();
    // The keypad's Enter is a different key code from Return, so it needs its own check.
    QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!w.preferences->isVisible());
    // Escape hides this window as well; a written settings file proves that the button was pressed
    // and the window not just closed.
    QVERIFY(!ReadBytes(w.state.settings_path).empty());
  }

  // One control of every kind the languages caption, with its literal
  // captions: at start (the design's), in Italian and in English.
  void languagesSetTheCaptions() {
    Windows w;
    QWidget* main = w.main.get();
    QWidget* prefs = w.preferences.get();
    struct Row {
      QWidget* window;
      const char* control;  // empty for the window's title
      const char* design;
      const char* english;
      const char* italian;
    };
    // The texts are Latin-1, one byte to a letter (\xF9 is the accented u), and are read with
    // fromLatin1 below; as UTF-8 that byte would be invalid.
    const Row rows[] = {
        {main, "Language1", "Language", "Language", "Lingua"},
        {main, "About1", "About", "About", "Informazioni"},
        {main, "Label5", "Selected file :   ", "Selected file :   ", "File selezionato"},
        {main, "RadioButton9", "more pieces for each part", "more pieces for each part", "pi\xF9 pezzi per ogni tipo"},
        {main, "Button5", "Load ldr ", "Load ldr ", "Carica ldr"},
        {main, "Button15", "Convert htm --> ldr", "Convert htm --> ldr", "Converti htm --> ldr"},
        {main, "Info1", "Info", "Info", "Info"},
        {prefs, "", "Preferences", "Preferences", "Preferenze"},
        {prefs, "Button8", "Save Changes", "Save Changes", "Salva Cambiamenti"},
        {prefs, "Button1", "Change", "Change", "Cambia"},
        {prefs, "Button7", "Change", "Change", "Cambia"},
        {prefs, "Label6", "Author", "Author", "Autore"},
        {prefs, "Label3", "MLCad", "MLCad", "MLCad"},
    };
    // The texts read as the design's; the mnemonics are checked below.
    auto caption = [](QWidget* window, const char* control) {
      if (*control == '\0') return window->windowTitle();
      // Menus are tried before plain widgets: a QMenu is a widget too, and Text would give an
      // empty caption for it.
      if (auto* menu = window->findChild<QMenu*>(control)) return WithoutMnemonic(menu->title());
      if (auto* action = window->findChild<QAction*>(control)) return action->text();
      return WithoutMnemonic(Text(window->findChild<QWidget*>(control)));
    };
    // Checked before a language is chosen, so these are the captions the windows are built with.
    for (const Row& row : rows) QCOMPARE(caption(row.window, row.control), QString::fromLatin1(row.design));
    auto* english = w.main->findChild<QAction*>("English1");
    auto* italian = w.main->findChild<QAction*>("Italian1");
    // Italian is chosen twice in a row: picking the current language again must leave its mark and
    // its captions in place. English then has to undo all of it.
    for (const bool to_english : {false, false, true}) {
      (to_english ? english : italian)->trigger();
      QCOMPARE(english->isChecked(), to_english);
      QCOMPARE(italian->isChecked(), !to_english);
      for (const Row& row : rows) {
        QCOMPARE(caption(row.window, row.control), QString::fromLatin1(to_english ? row.english : row.italian));
      }
    }
    // Every control the caption table names is there to take its caption.
    for (const CaptionRow& row : CaptionTable()) {
      QWidget* const windows[] = {main, prefs, w.help.get(), w.about.get()};
      // The enum value is used as an index, so the array above has to keep the order of
      // CaptionWindow; a new window there needs its entry here.
      QWidget* window = windows[int(row.window)];
      QVERIFY2(row.control.empty() || window->findChild<QObject*>(QString::fromStdString(row.control)) != nullptr,
               row.control.c_str());
    }
    italian->trigger();
    QCOMPARE(w.main->findChild<QMenu*>("Language1")->title(), QString("&Lingua"));
    QCOMPARE(w.Main("Button15")->text(), QString("&Converti htm --> ldr"));
    QCOMPARE(w.Prefs<QLabel>("Label1")->text(), QString("Blocco &note"));
    // The mnemonic in the label works only through its buddy: Alt+N moves to the box the label
    // belongs to.
    QCOMPARE(w.Prefs<QLabel>("Label1")->buddy(), w.Prefs<QLineEdit>("Edit4"));
    QCOMPARE(w.help->windowTitle(), QString("Guida"));
    QCOMPARE(w.about->windowTitle(), QString("Informazioni"));
    QCOMPARE(w.about->findChild<QLabel*>("Label1")->text(), QString("Contatto: "));
    QCOMPARE(w.about->findChild<QLabel*>(kLicenceLabel)->text(),
             QString("Distribuito con la GNU General Public License, versione 3 o successiva."));
    // The core's error, in the error box, speaks Italian too: Convert with
    // no page, as the logic runs it whether or not the button is enabled.
    w.main->Logic().Click("Button15");
    QCOMPARE(w.dialogs.errors.last(), QString::fromUtf8("Nessuna pagina d'inventario \xC3\xA8 selezionata"));
    english->trigger();
    QCOMPARE(w.about->findChild<QLabel*>(kLicenceLabel)->text(), QString(kLicenceLine));
    w.main->Logic().Click("Button15");
    QCOMPARE(w.dialogs.errors.last(), QString("No inventory page is selected"));
    italian->trigger();
    // Reset and the start-up sequence leave the language alone.
    w.Click("Button3");
    // Checked in Italian because a fall back to the starting language would go unnoticed in
    // English.
    QCOMPARE(w.Main("Button3")->text(), QString("&Resetta"));
  }

  void linksOpenTheAddressTheyShow() {
    Windows w;
    // The order matters: the addresses the shell records are compared below as a list, in the
    // order of the clicks.
    const std::pair<QWidget*, const char*> links[] = {{w.about.get(), "Label2"}, {w.about.get(), "Label5"}};
    for (const auto& [window, name] : links) {
      auto* link = window->findChild<LinkLabel*>(name);
      QVERIFY(link != nullptr);
      QTest::mouseClick(link, Qt::LeftButton);
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    // The contact address and web site are the program's own.
    QCOMPARE(w.shell.opened, (std::vector<std::string>{std::string("mailto:") + kContactAddress, kWebSite}));
    QCOMPARE(w.about->findChild<QLabel*>("Label2")->text(), QString(kContactAddress));
    QCOMPARE(w.about->findChild<QLabel*>("Label5")->text(), QString(kWebSite));
    QCOMPARE(w.about->findChild<QLabel*>("Label8")->text(), QString(kProgramVersion));
    w.main->findChild<QAction*>("Help1")->trigger();
    w.main->findChild<QAction*>("About1")->trigger();
    QVERIFY(w.help->isVisible() && w.about->isVisible());
  }

  // The Help window shows the help page of the windows' language inside
  // the program (the pages ship in the folder "help" beside it); a link to
  // another site opens with the shell, never a page in a second program.
  void helpShowsThePageOfTheLanguageInside() {
    Windows w;
    w.main->findChild<QAction*>("Help1")->trigger();
    QVERIFY(w.help->isVisible());
    auto* page = w.help->findChild<QTextBrowser*>(window_logic::kHelpPageName);
    QVERIFY(page != nullptr);
    const QString help = QCoreApplication::applicationDirPath() + "/help/";
    QCOMPARE(page->source(), QUrl::fromLocalFile(help + "help-en.html"));
    // The source shows which page was asked for; a phrase from its text shows that the page was
    // really found and loaded.
    QVERIFY(page->toPlainText().contains("Converting a set, step by step"));
    QVERIFY(w.help->width() >= page->width() && page->width() > 400);
    w.main->findChild<QAction*>("Italian1")->trigger();
    // The window is still open from before, so the page has to change in place with the language.
    QCOMPARE(page->source(), QUrl::fromLocalFile(help + "help-it.html"));
    QVERIFY(page->toPlainText().contains("Convertire un set, passo per passo"));
    emit page->anchorClicked(QUrl("https://www.ldraw.org/"));
    QCOMPARE(w.shell.opened, std::vector<std::string>{"https://www.ldraw.org/"});
    // A relative link is resolved against the folder of the page on show, so it leads to the
    // English page inside the window even while the windows are Italian.
    emit page->anchorClicked(QUrl("help-en.html"));
    QCOMPARE(page->source(), QUrl::fromLocalFile(help + "help-en.html"));
    // The count is still one: the link between help pages did not go to the shell.
    QCOMPARE(w.shell.opened.size(), 1u);
  }

  // In Italian the toolkit's own dialogs speak Italian too, from its
  // installed translations; English takes its own words back.
  void theToolkitsDialogsSpeakTheWindowsLanguage() {
    // These translations come with the Qt installation and not with the program, so their absence
    // skips the test and does not fail it.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_it.qm")) {
      QSKIP("the toolkit's Italian translation is not installed (qt6-translations-l10n)");
    }
    Windows w;
    w.main->findChild<QAction*>("Italian1")->trigger();
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Cerca in:"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annulla"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), QString("Apri"));
    w.main->findChild<QAction*>("English1")->trigger();
    // Without a matching translation translate() returns the source text, so getting it back shows
    // that the Italian translator was removed.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
    // A second switch to Italian checks that the translators can be installed again after they
    // were taken out.
    w.main->findChild<QAction*>("Italian1")->trigger();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annulla"));
    // Translators are installed in the application, not in a window, so the test goes back to
    // English before it ends.
    w.main->findChild<QAction*>("English1")->trigger();
  }

  // The windows follow the desktop's font: in a small, the usual and a
  // large font every caption still fits its control.
  void everyCaptionFitsItsControl_data() {
    QTest::addColumn<qreal>("points");
    // Zero means no size of its own: the test then keeps the desktop font as it is.
    QTest::newRow("desktop font") << qreal(0);
    QTest::newRow("7 points") << qreal(7);
    QTest::newRow("14 points") << qreal(14);
  }
  void everyCaptionFitsItsControl() {
    QFETCH(qreal, points);
    const QFont desktop_font = QApplication::font();
    QFont font = desktop_font;
    if (points > 0) font.setPointSizeF(points);
    // The font is set before the windows are built, so that they take their sizes from it.
    QApplication::setFont(font);
    // A failed QVERIFY2 returns from the function at once, so the guard restores the font on that
    // path too. The windows are declared after it and are therefore destroyed before the font
    // changes back.
    auto restore_font = qScopeGuard([&] { QApplication::setFont(desktop_font); });
    Windows w;
    for (const char* language : {"Italian1", "English1"}) {
      w.main->findChild<QAction*>(language)->trigger();
      // The Help window holds a page, no caption.
      for (QWidget* window : {static_cast<QWidget*>(w.main.get()), static_cast<QWidget*>(w.preferences.get()),
                              static_cast<QWidget*>(w.about.get())}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
          const QString text = WithoutMnemonic(Text(control)).trimmed();
          // Controls without an object name, such as the inner parts Qt makes for its own widgets,
          // are passed over along with those that have no caption.
          if (text.isEmpty() || control->objectName().isEmpty()) continue;
          // A wrapped label fits when its lines fit its height.
          if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->wordWrap()) {
            // Width cannot be the measure here, since the text breaks to fit it: the height the
            // lines need at the present width is compared with the height there is.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
            continue;
          }
          int needed = control->fontMetrics().horizontalAdvance(text);
          if (qobject_cast<QRadioButton*>(control)) {
            // A radio button's text shares the width with its round mark and the gap beside it: a
            // text of 80 pixels with a mark of 16 and a gap of 6 needs 102.
            needed += control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                      control->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
          } else if (qobject_cast<QPushButton*>(control)) {
            // The margin counts on both sides: a caption of 60 pixels with a margin of 6 needs 72.
            needed += 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
          }
          QVERIFY2(needed <= control->width(), qPrintable(QString("%1 '%2' needs %3 of %4")
                                                              .arg(control->objectName(), text)
                                                              .arg(needed)
                                                              .arg(control->width())));
          // Nor does a line of text stand taller than its control.
          if (!qobject_cast<QGroupBox*>(control)) {
            QVERIFY2(control->fontMetrics().height() <= control->height(),
                     qPrintable(QString("%1 is %2 high for a %3-pixel line")
                                    .arg(control->objectName())
                                    .arg(control->height())
                                    .arg(control->fontMetrics().height())));
          }
        }
      }
    }
  }
};

}  // namespace quarvel::ui::testing

// Makes the QApplication the widgets need and runs the private slots as tests. The .moc file is
// included after it because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(quarvel::ui::testing::SecondaryWindowsTest)
#include "secondary_windows_test.moc"
