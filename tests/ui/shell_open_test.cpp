// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's shell-open layer says why it could not open something.
#include "app/shell_open.h"
#include "support/shell_words.h"

#include <QtTest>
#include <filesystem>

#include "support/temp_dir.h"

namespace quarvel::ui::testing {

using quarvel::testing::Said;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;

// Runs the real shell-open layer against small scripts and files in a temporary folder. Said turns
// a result into its message, and an empty message means success.
class ShellOpenTest : public QObject {
  Q_OBJECT
 private slots:
  void failuresNameThePath() {
    ShellOpener& shell = SystemShellOpener();
    TempDir dir;
    QCOMPARE(Said(shell.Open("")), std::string());
    QCOMPARE(Said(shell.Open(dir / "none.exe")), "Cannot open " + (dir / "none.exe") + ": File not found");
    // A Windows path is repeated in the message just as it was given, backslashes included.
    QCOMPARE(Said(shell.Open("c:\\ldraw\\apps\\mlcad\\mlcad.exe")),
             std::string("Cannot open c:\\ldraw\\apps\\mlcad\\mlcad.exe: File not found"));

    // The script exists and may be executed, but its interpreter does not exist, so the failure
    // comes from starting it and not from finding it. Only the start of the message is compared,
    // as the reason after it is the system's wording.
    const std::string broken = dir / "broken";
    WriteBytes(broken, "#!/nonexistent/interpreter\n");
    std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
    const std::string failure = Said(shell.Open(broken));
    QVERIFY2(failure.starts_with("Cannot start " + broken + ": "), failure.c_str());

    const std::string program = dir / "program";
    WriteBytes(program, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    // The backslash stands for a folder separator here; taken as part of a file name, it would
    // lead to "File not found".
    QCOMPARE(Said(shell.Open(dir.Path().string() + "\\program")), std::string());
  }

  // The model goes to the program as its one argument, and the program runs
  // in the model's folder, or in its own when there is no model.
  void startPassesTheModelInItsFolder() {
    ShellOpener& shell = SystemShellOpener();
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "bin");
    std::filesystem::create_directories(dir.Path() / "my sets");
    const std::string program = dir / "bin/viewer";
    // The script writes its working folder and first argument as "folder|argument". The spaces in
    // "my sets/a b.ldr" would cut the argument short if it were split into words.
    WriteBytes(program, "#!/bin/sh\nprintf '%s|%s' \"$PWD\" \"$1\" > \"" + (dir / "ran.txt") + "\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string model = dir / "my sets/a b.ldr";
    QCOMPARE(Said(shell.Start(program, model, dir / "my sets")), std::string());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(dir.Path() / "ran.txt"), 10000);
    // The shell creates ran.txt before printf fills it, so the content is polled too and not read
    // just once.
    QTRY_COMPARE_WITH_TIMEOUT(quarvel::testing::ReadBytes(dir / "ran.txt"), (dir / "my sets") + "|" + model, 10000);
    // Removes the first run's output, so that the next comparison can only be met by the second
    // run.
    std::filesystem::remove(dir.Path() / "ran.txt");
    QCOMPARE(Said(shell.Start(program, "", "")), std::string());
    QTRY_COMPARE_WITH_TIMEOUT(quarvel::testing::ReadBytes(dir / "ran.txt"), (dir / "bin") + "|", 10000);

    // "MZ" opens a Windows executable, which is refused with a message of its own, different from
    // the one for a missing file.
    WriteBytes(dir / "LDD.exe", "MZ");
    QCOMPARE(Said(shell.Start(dir / "LDD.exe", model, "")),
             "Cannot start " + (dir / "LDD.exe") + ": not a program this system can start");
    QCOMPARE(Said(shell.Start(dir / "none", model, "")), "Cannot start " + (dir / "none") + ": File not found");
  }

  // The offscreen platform has no desktop to hand documents to.
  void aDocumentNothingOpens() {
    // On a real desktop a text file would probably open in an editor, and the expected failure
    // would not occur.
    if (QGuiApplication::platformName() != "offscreen") QSKIP("only the offscreen platform surely has no handler");
    TempDir dir;
    WriteBytes(dir / "report.txt", "x");
    QCOMPARE(Said(SystemShellOpener().Open(dir / "report.txt")),
             "Cannot open " + (dir / "report.txt") + ": no program is set to open this kind of file");
  }
};

}  // namespace quarvel::ui::testing

QTEST_MAIN(quarvel::ui::testing::ShellOpenTest)
#include "shell_open_test.moc"
