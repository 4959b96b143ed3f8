// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows shell-open layer, built and run without the windows (under Wine
// in the cross build): failures name the target, any name reaches the shell.
#include <gtest/gtest.h>

#include "app/shell_open.h"
#include "support/shell_words.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using quarvel::testing::Said;
using quarvel::testing::TempDir;

TEST(ShellOpenWindowsTest, FailuresNameTheTarget) {
  ShellOpener& shell = SystemShellOpener();
  TempDir dir;
  EXPECT_EQ(Said(shell.Open("")), "");
  EXPECT_EQ(Said(shell.Open(dir / "none.exe")), "Cannot open " + (dir / "none.exe") + ": File not found");
  const std::string wide_name = dir / "\xc3\xa9t\xc3\xa9-\xe6\x97\xa5.ldr";  // été-日.ldr
  EXPECT_EQ(Said(shell.Open(wide_name)), "Cannot open " + wide_name + ": File not found");
  EXPECT_EQ(Said(shell.Open("c:\\no-such-folder\\mlcad.exe")),
            "Cannot open c:\\no-such-folder\\mlcad.exe: File not found");
}

}  // namespace
}  // namespace quarvel
