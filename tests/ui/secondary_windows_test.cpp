// The Preferences window, the two languages, the Help and About windows, and
// that every caption fits its control.
#include <QtTest>

#include <QMenu>

#include "app/program_identity.h"
#include "ui/captions.h"
#include "ui/qt_text.h"
#include "ui/link_label.h"
#include "ui/program_info.h"
#include "window_fixture.h"

namespace quarvel::ui::testing {
namespace {

using quarvel::testing::CrLfLines;
using quarvel::testing::ReadBytes;
using quarvel::testing::WriteBytes;

QString Text(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

}  // namespace

class SecondaryWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void changeKeepsOrRecallsThePickedFile() {
    Windows w;
    w.Click("Button18");
    QVERIFY(w.preferences->isVisible());
    auto* display = w.Prefs<QLineEdit>("Edit1");
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().MlcadPath));
    QVERIFY(display->isReadOnly());
    w.dialogs.answers = {"", "/picked/mlcad"};
    w.Prefs("Button1")->click();  // cancelled at first use
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().MlcadPath));
    w.Prefs("Button1")->click();
    QCOMPARE(display->text(), QString("/picked/mlcad"));
    w.preferences->close();
    QVERIFY(!w.preferences->isVisible());
    QVERIFY(!std::filesystem::exists(w.state.SettingsPath));
    w.Click("Button18");
    QCOMPARE(display->text(), QString::fromStdString(StartupDefaults().MlcadPath));
    w.Prefs("Button1")->click();  // cancelled after an earlier pick: the pick again
    QCOMPARE(display->text(), QString("/picked/mlcad"));
    QCOMPARE(w.dialogs.remembered_names, QStringList({"", "", "/picked/mlcad"}));
    QVERIFY(w.dialogs.filters.first().startsWith("Exe files (*.exe)"));
    w.Prefs("Button2")->click();
    QVERIFY(w.dialogs.filters.last().startsWith("Parts (*.lst)"));
  }

  void closingResetsTheMainWindowAndRerunsStartUp() {
    Windows w;
    w.Main<QRadioButton>("RadioButton9")->setChecked(true);
    w.state.DocumentPath = "doc";
    w.Click("Button18");
    w.preferences->close();
    // Reset took the Reset defaults, then the start-up sequence the start-up ones.
    QVERIFY(w.state.Settings == StartupDefaults());
    QVERIFY(w.Main<QRadioButton>("RadioButton8")->isChecked());
    QVERIFY(!w.Enabled("Button2") && !w.Enabled("Button15"));
    QVERIFY(w.state.DocumentPath.empty());
    QVERIFY(w.dialogs.errors.isEmpty());
  }

  void saveWritesTheFileAndReloadsTheIndex() {
    Windows w;
    WriteBytes(w.dir / "parts.lst", "3001.dat Brick\n3002.dat Brick\n");
    w.Click("Button18");
    w.dialogs.answers = {QString::fromStdString(w.dir / "parts.lst")};
    w.Prefs("Button2")->click();
    w.Prefs("Button8")->click();
    QVERIFY(w.dialogs.errors.isEmpty());
    QVERIFY(!w.preferences->isVisible());
    QCOMPARE(ReadBytes(w.state.SettingsPath),
             CrLfLines({"MLCAD=" + StartupDefaults().MlcadPath, "PARTS=" + (w.dir / "parts.lst"),
                        "FAVORITES=" + StartupDefaults().FavoritesPath, "NOTEPAD=" + StartupDefaults().NotepadPath,
                        "LDD=" + StartupDefaults().LddPath, "LDVIEW=" + StartupDefaults().LdviewPath,
                        "SR3DBUILDER=" + StartupDefaults().Sr3dBuilderPath, "AUTHOR=Unknow"}));
    QCOMPARE(w.state.PartsTable.PartsCount(), 2);
    QCOMPARE(w.state.Settings.PartsListPath, w.dir / "parts.lst");
  }

  void saveMakesTheSettingsFolder() {
    Windows w;
    w.state.SettingsPath = w.dir / "config/quarvel/Quarvel.ini";
    w.Click("Button18");
    w.Prefs("Button8")->click();
    QVERIFY(w.dialogs.errors.isEmpty());
    QCOMPARE(ReadBytes(w.state.SettingsPath).substr(0, 6), std::string("MLCAD="));
  }

  void failedSaveKeepsTheWindowOpen() {
    Windows w;
    WriteBytes(w.dir / "a-file", "");
    w.state.SettingsPath = w.dir / "a-file/Quarvel.ini";
    w.Click("Button18");
    w.Prefs("Button8")->click();
    QCOMPARE(w.dialogs.errors, QStringList({"Invalid filename\n" + QString::fromStdString(w.state.SettingsPath)}));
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
    QTest::keyClick(w.main.get(), Qt::Key_Escape);
    QVERIFY(w.main->isVisible());

    QPushButton* view = w.Main("Button14");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(w.Files()->mask(), QString("*.htm;*.xml;*.bsx"));
    w.Click("Button18");
    QPushButton* save = w.Prefs("Button8");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!w.preferences->isVisible());
    QVERIFY(!ReadBytes(w.state.SettingsPath).empty());
  }

  void languagesApplyTheCaptionTable() {
    Windows w;
    auto* english = w.main->findChild<QAction*>("English1");
    auto* italian = w.main->findChild<QAction*>("Italian1");
    QCOMPARE(w.Main<QRadioButton>("RadioButton9")->text(), QString("more pieces for each part"));
    for (const bool to_english : {false, false, true}) {
      (to_english ? english : italian)->trigger();
      QCOMPARE(english->isChecked(), to_english);
      QCOMPARE(italian->isChecked(), !to_english);
      for (const CaptionRow& row : CaptionTable()) {
        QWidget* window = row.window == CaptionWindow::Main ? static_cast<QWidget*>(w.main.get()) : w.preferences.get();
        const QString expected = Caption(to_english ? row.english : row.italian);
        QString actual;
        const QString name = QString::fromStdString(row.control);
        if (row.control.empty()) actual = window->windowTitle();
        else if (auto* menu = window->findChild<QMenu*>(name)) actual = menu->title();
        else if (auto* action = window->findChild<QAction*>(name)) actual = action->text();
        else actual = Text(window->findChild<QWidget*>(name));
        QCOMPARE(actual, expected);
      }
    }
    italian->trigger();
    QCOMPARE(w.Main<QRadioButton>("RadioButton9")->text(), QString::fromLatin1("pi\xF9 pezzi per ogni tipo"));
    QCOMPARE(w.Prefs<QLabel>("Label3")->text(), QString("MLCad"));  // other row labels stay English
    QCOMPARE(w.help->windowTitle(), QString("Help"));
    QCOMPARE(w.about->findChild<QLabel*>("Label1")->text(), QString("Contact: "));
    // Reset and the start-up sequence leave the language alone.
    w.Click("Button3");
    QCOMPARE(w.Main("Button3")->text(), QString("Resetta"));
  }

  void linksOpenTheAddressTheyShow() {
    Windows w;
    const std::pair<QWidget*, const char*> links[] = {
        {w.help.get(), "Label1"}, {w.help.get(), "Label2"}, {w.about.get(), "Label2"}, {w.about.get(), "Label5"}};
    for (const auto& [window, name] : links) {
      auto* link = window->findChild<LinkLabel*>(name);
      QVERIFY(link != nullptr);
      QTest::mouseClick(link, Qt::LeftButton);
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    QCOMPARE(w.shell.opened, (std::vector<std::string>{EnglishHelpPage(), ItalianHelpPage(),
                                                         std::string("mailto:") + kContactAddress, kWebSite}));
    QCOMPARE(w.help->findChild<QLabel*>("Label1")->text(), QString::fromStdString(EnglishHelpPage()));
    QCOMPARE(w.about->findChild<QLabel*>("Label2")->text(), QString(kContactAddress));
    QCOMPARE(w.about->findChild<QLabel*>("Label8")->text(), QString(kProgramVersion));
    w.main->findChild<QAction*>("Help1")->trigger();
    w.main->findChild<QAction*>("About1")->trigger();
    QVERIFY(w.help->isVisible() && w.about->isVisible());
  }

  void everyCaptionFitsItsControl() {
    Windows w;
    for (const char* language : {"Italian1", "English1"}) {
      w.main->findChild<QAction*>(language)->trigger();
      for (QWidget* window : {static_cast<QWidget*>(w.main.get()), static_cast<QWidget*>(w.preferences.get()),
                              static_cast<QWidget*>(w.help.get()), static_cast<QWidget*>(w.about.get())}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
          const QString text = Text(control).trimmed();
          if (text.isEmpty() || control->objectName().isEmpty()) continue;
          int needed = control->fontMetrics().horizontalAdvance(text);
          if (qobject_cast<QRadioButton*>(control)) {
            needed += control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                      control->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
          } else if (qobject_cast<QPushButton*>(control)) {
            needed += 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
          }
          QVERIFY2(needed <= control->width(),
                   qPrintable(QString("%1 '%2' needs %3 of %4").arg(control->objectName(), text).arg(needed).arg(
                       control->width())));
        }
      }
    }
  }
};

}  // namespace quarvel::ui::testing

QTEST_MAIN(quarvel::ui::testing::SecondaryWindowsTest)
#include "secondary_windows_test.moc"
