// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line converter end to end, run as a separate program on the
// example pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "app/program_identity.h"
#include "convert/files/system_message.h"
#include "support/file_conditions.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::Unwritable;
using quarvel::testing::WriteBytes;

using Result = quarvel::testing::ProcessResult;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class ConvertCommandTest : public ::testing::Test {
 protected:
  ConvertCommandTest() {
    for (const char* name :
         {"9120-1-mozilla.htm", "9120-1-explorer.htm", "9120-1-bricklink.xml", "9120-1-brickstore.bsx", "parts.lst"}) {
      std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / name, dir_.Path() / name);
    }
  }

  // Runs in the scratch folder (or in cwd) with its own home folder, so that
  // no settings or library of the machine's user takes part.
  // The args are separated by blanks.
  Result Run(const std::string& args, const std::string& exe = QUARVEL_CONVERT_EXE, std::string cwd = {}) {
    if (cwd.empty()) cwd = dir_.Path().string();
    quarvel::testing::Environment environment{{"HOME", home_}, {"XDG_CONFIG_HOME", ""}, {"LDRAWDIR", ""}};
    environment.insert(environment.end(), overrides_.begin(), overrides_.end());
    if (limits_.empty()) return quarvel::testing::RunProcess(exe, Words(args), cwd, environment);
    // The shell sets the limits, then becomes the program.
    std::vector<std::string> words{"-c", limits_ + "exec \"$0\" \"$@\"", exe};
    for (std::string& word : Words(args)) words.push_back(std::move(word));
    return quarvel::testing::RunProcess("/bin/sh", words, cwd, environment);
  }

  // A copy of the program in a folder of its own, without Quarvel.ini.
  std::string InstalledCopy() {
    std::filesystem::create_directories(dir_ / "bin");
    const std::string exe = dir_ / ("bin/" + std::filesystem::path(QUARVEL_CONVERT_EXE).filename().string());
    std::filesystem::copy_file(QUARVEL_CONVERT_EXE, exe);
    return exe;
  }

  TempDir dir_;
  std::string home_ = dir_ / "home";
  std::string limits_;                       // shell commands run before the program, such as "ulimit -v N && "
  quarvel::testing::Environment overrides_;  // set after the variables above
};

TEST_F(ConvertCommandTest, ConvertsEachPageAndPrintsItsSummary) {
  const auto r = Run("--parts-list parts.lst --seed 5 9120-1-mozilla.htm 9120-1-explorer.htm");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n"
            "9120-1-explorer.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-explorer.ldr\n");
  EXPECT_EQ(r.err, "");
  const std::string report = ReadBytes(dir_ / "9120-1-mozilla.txt");
  EXPECT_NE(report.find("MODEL NAME = 9120-1 Harbour Patrol\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n3023.DAT\r\n4073.DAT\r\n"), std::string::npos);
}

// The one run that writes a PNG file: a page's model drawn from a small
// LDraw library.
TEST_F(ConvertCommandTest, DrawsThePictureOfThePageItConverts) {
  if (!QUARVEL_PNG_PICTURES) GTEST_SKIP() << "this build cannot write PNG pictures";
  const std::filesystem::path fixtures(QUARVEL_FIXTURES_DIR);
  std::filesystem::copy(fixtures / "ldraw-mini", dir_.Path() / "lib", std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(fixtures / "interop/parts.lst", dir_.Path() / "lib/parts.lst");
  std::filesystem::copy_file(fixtures / "interop/9001-1-sampler.htm", dir_.Path() / "9001-1-sampler.htm");
  const auto r = Run("--quiet --parts-list lib/parts.lst --picture sampler.png 9001-1-sampler.htm");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string png = ReadBytes(dir_ / "sampler.png");
  // The signature, then the header chunk of an 800 x 600 picture, and the end chunk.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x03\x20\0\0\x02\x58", 12));
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9001-1-sampler.ldr"));
}

TEST_F(ConvertCommandTest, SameSeedSameModelInBothDialects) {
  const std::string options = "--parts-list parts.lst --pieces more --x increment:20 --y random:100 --z random:30 ";
  ASSERT_EQ(Run(options + "--seed 11 9120-1-mozilla.htm").status, 0);
  const std::string first = ReadBytes(dir_ / "9120-1-mozilla.ldr");
  ASSERT_EQ(Run(options + "--seed 11 9120-1-explorer.htm").status, 0);
  ASSERT_EQ(Run(options + "--seed 11 9120-1-mozilla.htm").status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "9120-1-mozilla.ldr"), first);
  // Only the name line differs.
  const auto pieces = [](const std::string& model) { return model.substr(model.find("\r\n1 ")); };
  EXPECT_TRUE(pieces(ReadBytes(dir_ / "9120-1-explorer.ldr")) == pieces(first));
  ASSERT_EQ(Run(options + "--seed 12 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr"), first);
}

// The example set as a BrickLink XML file and as a BrickStore document: all
// four outputs byte for byte, with a fixed seed (tools/make-inventory-golden.sh).
TEST_F(ConvertCommandTest, InventoryFilesOfTheExampleSetGiveTheGoldenOutputs) {
  if (!QUARVEL_XML_INVENTORIES) GTEST_SKIP() << "this build has no XML parser";
  for (const auto& [kind, input] :
       {std::pair{"bricklink", "9120-1-bricklink.xml"}, std::pair{"brickstore", "9120-1-brickstore.bsx"}}) {
    const std::string base = std::string("9120-1-") + kind;
    const auto r = Run(std::string("--seed 2026 --pieces one --parts-list parts.lst --author Golden --favorites ") +
                       "--favorites-file MLC_Favorites.txt " + input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(input) + ": 131 pieces, 36 different parts, 2 missing -> " + base + ".ldr\n");
    const std::filesystem::path golden = std::filesystem::path(QUARVEL_GOLDEN_DIR) / (std::string(kind) + "-one");
    for (const std::string& output : {base + ".ldr", base + ".inv", base + ".txt", std::string("MLC_Favorites.txt")}) {
      EXPECT_TRUE(ReadBytes(dir_ / output) == ReadBytes(quarvel::testing::Utf8(golden / output))) << output;
    }
    // The extra lot too on request, in its place among the rows.
    const auto extras = Run("--extras --seed 2026 --parts-list parts.lst " + std::string(input));
    EXPECT_EQ(extras.out, std::string(input) + ": 133 pieces, 37 different parts, 2 missing -> " + base + ".ldr\n");
    EXPECT_EQ(ReadBytes(dir_ / (base + ".txt")).find("EXTRA ITEMS"), std::string::npos);
  }
}

// Pages converted side by side give what one at a time gives: outputs,
// summary lines in the given order, errors, and the favourites file of the
// last page; page n is placed with seed SEED + n, as if converted alone.
TEST_F(ConvertCommandTest, JobsChangeNothingButTheTime) {
  if (!QUARVEL_XML_INVENTORIES) GTEST_SKIP() << "this build has no XML parser, and two of the pages are XML";
  const std::string pages =
      "9120-1-mozilla.htm 9120-1-explorer.htm absent.htm 9120-1-bricklink.xml 9120-1-brickstore.bsx";
  const std::string options = "--seed 4 --pieces more --parts-list parts.lst --favorites --favorites-file fav.txt ";
  const std::vector<std::string> outputs = {
      "9120-1-mozilla.ldr",   "9120-1-mozilla.txt",    "9120-1-explorer.ldr",   "9120-1-explorer.inv",
      "9120-1-bricklink.txt", "9120-1-brickstore.ldr", "9120-1-brickstore.inv", "fav.txt"};
  const auto run = [&](const std::string& jobs) {
    for (const auto& name : outputs) std::filesystem::remove(dir_ / name);
    Result r = Run(options + jobs + " " + pages);
    for (const auto& name : outputs) r.out += name + "\n" + ReadBytes(dir_ / name);
    return r;
  };
  const Result serial = run("--jobs 1");
  EXPECT_EQ(serial.status, 1);
  EXPECT_EQ(serial.err, "absent.htm: File not found: absent.htm\n");
  EXPECT_EQ(serial.out.substr(0, serial.out.find("9120-1-explorer.htm")),
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 20 missing -> 9120-1-mozilla.ldr\n");
  for (const char* jobs : {"--jobs 2", "--jobs 5", ""}) {
    const Result parallel = run(jobs);
    EXPECT_EQ(parallel.status, serial.status) << jobs;
    EXPECT_EQ(parallel.err, serial.err) << jobs;
    EXPECT_TRUE(parallel.out == serial.out) << jobs;
  }
  const std::string batch_model = ReadBytes(dir_ / "9120-1-explorer.ldr");
  ASSERT_EQ(Run("--seed 5 --pieces more --parts-list parts.lst 9120-1-explorer.htm").status, 0);
  EXPECT_EQ(ReadBytes(dir_ / "9120-1-explorer.ldr"), batch_model);
  EXPECT_EQ(Run("--jobs 0 9120-1-mozilla.htm").status, 2);
}

TEST_F(ConvertCommandTest, AFailingPageDoesNotStopTheOthers) {
  const auto r = Run("--quiet --parts-list parts.lst absent.htm 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "absent.htm: File not found: absent.htm\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr"));
}

TEST_F(ConvertCommandTest, NoClobberFailsThePageOfAnExistingModelAndWritesNothing) {
  WriteBytes(dir_ / "9120-1-mozilla.ldr", "0 my own work\r\n");
  const auto r = Run("--quiet --no-clobber --parts-list parts.lst 9120-1-mozilla.htm 9120-1-explorer.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "9120-1-mozilla.htm: 9120-1-mozilla.ldr already exists; --no-clobber keeps it, so nothing was "
            "written\n");
  EXPECT_EQ(ReadBytes(dir_ / "9120-1-mozilla.ldr"), "0 my own work\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "9120-1-mozilla.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-explorer.ldr"));
  // Without it, scripts keep replacing.
  EXPECT_EQ(Run("--quiet --parts-list parts.lst 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr"), "0 my own work\r\n");
}

// Any failure, the system's too, ends its page with "PAGE: MESSAGE" and the
// other pages are converted: here the memory runs out on a page that is one
// endless line.
TEST_F(ConvertCommandTest, RunningOutOfMemoryEndsThatPageOnly) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "no shell here to limit a program's memory";
  WriteBytes(dir_ / "endless.htm", "<html>\n" + std::string(std::size_t{64} << 20, 'x'));
  limits_ = "ulimit -v 100000 && ";
  const auto r = Run("--quiet --parts-list parts.lst endless.htm 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "endless.htm: std::bad_alloc\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "endless.ldr"));
}

// Threads that cannot be made (a process limit, or here no address space
// for their stacks) leave fewer jobs, said once, and every page converts.
TEST_F(ConvertCommandTest, JobsThatCannotStartLeaveFewerAndTheRunGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "no shell here to limit a program's memory";
  std::string pages;
  for (int n = 0; n < 20; ++n) {
    const std::string page = "p" + std::to_string(n) + ".htm";
    std::filesystem::copy_file(dir_ / "9120-1-mozilla.htm", dir_ / page);
    pages += " " + page;
  }
  limits_ = "ulimit -s 65536 && ulimit -v 400000 && ";
  const auto r = Run("--quiet --jobs 16 --parts-list parts.lst" + pages);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.starts_with("quarvel-convert: warning: only ")) << r.err;
  EXPECT_NE(r.err.find(" of 16 jobs could start; the pages run "), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  for (int n = 0; n < 20; ++n) EXPECT_TRUE(std::filesystem::exists(dir_ / ("p" + std::to_string(n) + ".ldr"))) << n;
}

TEST_F(ConvertCommandTest, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"--x sideways 9120-1-mozilla.htm", "--y increment:2001 9120-1-mozilla.htm", "--z random: 9120-1-mozilla.htm",
        "--pieces many 9120-1-mozilla.htm", "--colour 9120-1-mozilla.htm", "--settings none.ini 9120-1-mozilla.htm", "",
        "--favorites --favorites-file= 9120-1-mozilla.htm 9120-1-explorer.htm", "--parts-list= 9120-1-mozilla.htm",
        "--settings= 9120-1-mozilla.htm", "--seed= 9120-1-mozilla.htm"}) {
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr")) << args;
  }
  EXPECT_EQ(ReadBytes(dir_ / "9120-1-mozilla.htm").substr(0, 4), "<!--");
  EXPECT_EQ(Run("--help").status, 0);
  EXPECT_EQ(Run("--version").out, std::string("quarvel-convert ") + quarvel::kProgramVersion +
                                      "\nCopyright (C) 2026 The Quarvel Converter team\n"
                                      "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                      "<https://gnu.org/licenses/gpl.html>.\n"
                                      "This is free software: you are free to change and redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n");
}

// Values the parser would take but that can only be mistakes: an empty
// path, a seed that is negative or beyond 64 bits (never wrapped or clamped).
TEST_F(ConvertCommandTest, EmptyPathsAndSeedsOutOfRangeAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"--parts-list", ""}, {"--favorites", "--favorites-file", ""},
      {"--seed", "-1"},     {"--seed", "18446744073709551616"},
      {"--seed", "1x"},
  };
  for (std::vector<std::string> args : cases) {
    args.push_back("9120-1-mozilla.htm");
    const auto r = quarvel::testing::RunProcess(QUARVEL_CONVERT_EXE, args, dir_.Path().string(),
                                                {{"HOME", home_}, {"XDG_CONFIG_HOME", ""}, {"LDRAWDIR", ""}});
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr")) << args[0] << " " << args[1];
  }
  EXPECT_EQ(Run("--quiet --parts-list parts.lst --seed 18446744073709551615 9120-1-mozilla.htm").status, 0);
}

// Inputs are regular files of bounded lines: a device could be endless, and
// one line without an end could fill the memory.
TEST_F(ConvertCommandTest, InputsMustBeRegularFilesOfBoundedLines) {
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "no /dev here";
  auto r = Run("--quiet --parts-list parts.lst /dev/null 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "/dev/null: Not a regular file: /dev/null\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr"));
  for (const char* option : {"--parts-list", "--settings"}) {
    r = Run(std::string("--quiet ") + option + " /dev/zero 9120-1-mozilla.htm");
    EXPECT_EQ(r.status, 1) << option;
    EXPECT_EQ(r.err, "quarvel-convert: Not a regular file: /dev/zero\n") << option;
  }
  WriteBytes(dir_ / "long.htm", "<html>\n\n");
  std::filesystem::resize_file(dir_ / "long.htm", 8 + (std::size_t{64} << 20) + 1);  // line 3: zeros
  r = Run("--quiet --parts-list parts.lst long.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "long.htm: Line longer than 64 MB at line 3: long.htm\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "long.ldr"));
}

// Standard output that takes nothing is an error; the run itself is done.
TEST_F(ConvertCommandTest, StandardOutputThatCannotBeWrittenFails) {
  if (!quarvel::testing::FullDiskPath() || quarvel::testing::OnWindows()) GTEST_SKIP() << "no full device here";
  limits_ = "exec >" + *quarvel::testing::FullDiskPath() + " && ";
  const auto r = Run("--parts-list parts.lst 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarvel-convert: cannot write to standard output\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr"));
}

TEST_F(ConvertCommandTest, SettingsFileAndOverrides) {
  WriteBytes(dir_ / "my.ini",
             "MLCAD=\r\nPARTS=parts.lst\r\nFAVORITES=fav.txt\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\n"
             "SR3DBUILDER=\r\nAUTHOR=Ann\r\n");
  ASSERT_EQ(Run("--settings my.ini --favorites --gray 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr").find("0 Author: Ann\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr").find("1 8 "), std::string::npos);
  EXPECT_EQ(ReadBytes(dir_ / "fav.txt").substr(0, 23), "[FAVORITES]\r\n3001.DAT\r\n");

  ASSERT_EQ(Run("--settings my.ini --author Bo --favorites --favorites-file f2.txt 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr").find("0 Author: Bo\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "f2.txt"));
}

TEST_F(ConvertCommandTest, ReadsQuarvelIniBesideItsExecutableElseInTheConfigFolder) {
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "on Windows the settings go beside the executable or to %APPDATA%";
  const std::string exe = InstalledCopy();
  // No settings file and no library: every part is missing, and it says why.
  auto r = Run("9120-1-mozilla.htm", exe);
  EXPECT_EQ(r.out, "9120-1-mozilla.htm: 130 pieces, 35 different parts, 35 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_EQ(r.err, "warning: no parts list at " + home_ + "/ldraw/parts.lst: every part will be reported missing\n");
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr").find("0 Author: Unknow\r\n"), std::string::npos);

  std::filesystem::create_directories(home_ + "/.config/quarvel");
  WriteBytes(home_ + "/.config/quarvel/Quarvel.ini", "MLCAD=\r\nPARTS=" + (dir_ / "parts.lst") + "\r\n");
  r = Run("9120-1-mozilla.htm", exe);
  EXPECT_EQ(r.out, "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_EQ(r.err, "");

  // One beside the executable wins.
  WriteBytes(dir_ / "bin/Quarvel.ini", "MLCAD=\r\nPARTS=nowhere.lst\r\n");
  EXPECT_EQ(Run("--quiet 9120-1-mozilla.htm", exe).err,
            "warning: no parts list at nowhere.lst: every part will be reported missing\n");
}

TEST_F(ConvertCommandTest, NoPartsListWarnsOnceAndTheRunGoesOn) {
  const auto r = Run("--parts-list none.lst --seed 1 9120-1-mozilla.htm 9120-1-explorer.htm absent.htm");
  EXPECT_EQ(r.status, 1);  // for absent.htm, as without the warning
  EXPECT_EQ(r.err,
            "warning: no parts list at none.lst: every part will be reported missing\n"
            "absent.htm: File not found: absent.htm\n");
  EXPECT_EQ(r.out,
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 35 missing -> 9120-1-mozilla.ldr\n"
            "9120-1-explorer.htm: 130 pieces, 35 different parts, 35 missing -> 9120-1-explorer.ldr\n");
}

// A first run as a new user makes it: the library in ~/ldraw, the program
// where the user may not write, started from an empty folder.
TEST_F(ConvertCommandTest, FirstRunFindsTheHomeLibraryAndLeavesTheWorkingFolderEmpty) {
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "on Windows the defaults are the classic c:\\ paths";
  const std::string exe = InstalledCopy();
  std::filesystem::permissions(dir_ / "bin", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::filesystem::create_directories(home_ + "/ldraw");
  std::filesystem::copy_file(dir_ / "parts.lst", home_ + "/ldraw/parts.lst");
  std::filesystem::create_directories(dir_ / "empty");
  auto r = Run("--favorites ../9120-1-mozilla.htm", exe, dir_ / "empty");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "../9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> ../9120-1-mozilla.ldr\n");
  EXPECT_EQ(ReadBytes(home_ + "/ldraw/MLC_Favorites.txt").substr(0, 23), "[FAVORITES]\r\n3001.DAT\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "empty"));

  // Settings written on Windows: the paths name nothing here, and nothing is
  // made under a name that holds a backslash.
  std::filesystem::create_directories(home_ + "/.config/quarvel");
  WriteBytes(home_ + "/.config/quarvel/Quarvel.ini",
             "MLCAD=c:\\ldraw\\apps\\mlcad\\mlcad.exe\r\nPARTS=c:\\Ldraw\\parts.lst\r\n"
             "FAVORITES=c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt\r\n");
  r = Run("--favorites ../9120-1-mozilla.htm", exe, dir_ / "empty");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "warning: no parts list at c:/Ldraw/parts.lst: every part will be reported missing\n"
            "../9120-1-mozilla.htm: Invalid filename: c:/ldraw/apps/mlcad/MLC_Favorites.txt\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir_ / "empty"));
  std::filesystem::permissions(dir_ / "bin", std::filesystem::perms::owner_all);
}

// Without Quarvel.ini the defaults of the platform apply; on Windows those
// are the classic paths, with LDRAWDIR's parts list. A folder the program
// may write in (this one) keeps the file beside the executable.
TEST_F(ConvertCommandTest, WindowsKeepsItsSettingsBesideTheExecutable) {
  if (!quarvel::testing::OnWindows()) GTEST_SKIP() << "a Windows matter";
  const std::string exe = InstalledCopy();
  auto r = Run("9120-1-mozilla.htm", exe);
  EXPECT_EQ(r.out, "9120-1-mozilla.htm: 130 pieces, 35 different parts, 35 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_EQ(r.err, "warning: no parts list at c:\\Ldraw\\parts.lst: every part will be reported missing\n");
  // LDraw programs find the library through LDRAWDIR, and so does this one
  // when no settings file names a parts list.
  overrides_ = {{"LDRAWDIR", quarvel::testing::Utf8(dir_.Path())}};
  r = Run("9120-1-mozilla.htm", exe);
  EXPECT_EQ(r.out, "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_EQ(r.err, "");
  WriteBytes(dir_ / "bin/Quarvel.ini", "MLCAD=\r\nPARTS=" + (dir_ / "parts.lst") + "\r\n");
  overrides_.clear();
  r = Run("9120-1-mozilla.htm", exe);
  EXPECT_EQ(r.out, "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_EQ(r.err, "");
}

// What a user types in cmd: "/?" or "-?", and name patterns, which cmd passes on
// as they are. A pattern gives its files sorted by name, whatever order the
// file system keeps them in; one that matches nothing fails as a page.
TEST_F(ConvertCommandTest, WindowsHelpAndNamePatterns) {
  if (!quarvel::testing::OnWindows()) GTEST_SKIP() << "the shell expands patterns elsewhere";
  for (const char* asked : {"/?", "-?"}) {
    const auto help = Run(asked);
    EXPECT_EQ(help.status, 0) << asked;
    EXPECT_EQ(help.out, Run("--help").out) << asked;
  }

  std::filesystem::create_directories(dir_ / "sub/folder.htm");
  for (const char* name : {"c.htm", "B.htm", "a.htm", "a.xml"}) {
    std::filesystem::copy_file(dir_ / "9120-1-mozilla.htm", dir_ / (std::string("sub/") + name));
  }
  const std::string summary = ": 130 pieces, 35 different parts, 2 missing -> ";
  auto r = Run("--parts-list parts.lst --jobs 1 sub\\*.HTM ?120-1-e*.htm none*.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "sub\\a.htm" + summary + "sub\\a.ldr\nsub\\B.htm" + summary + "sub\\B.ldr\nsub\\c.htm" + summary +
                       "sub\\c.ldr\n9120-1-explorer.htm" + summary + "9120-1-explorer.ldr\n");
  EXPECT_EQ(r.err, "none*.htm: File not found: none*.htm\n");
  // Wildcards that reach the file calls some other way mean no such file too.
  r = Run("--quiet --parts-list parts.lst --favorites --favorites-file none?.txt 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("File not found: none?.txt\n"), std::string::npos) << r.err;
}

// A folder in place of any input is said to be one, as a device is; a
// settings file of megabytes in a line is refused before it is all read.
TEST_F(ConvertCommandTest, FoldersAndHugeSettingsAreRefusedAsInputs) {
  std::filesystem::create_directory(dir_ / "lib");
  WriteBytes(dir_ / "huge.ini", "MLCAD=\nPARTS=parts.lst\nFAVORITES=\nNOTEPAD=\nLDD=\nLDVIEW=\nSR3DBUILDER=\nAUTHOR=" +
                                    std::string(std::size_t{3} << 20, 'a') + "\n");
  const std::pair<std::string, std::string> cases[] = {
      {"--parts-list lib 9120-1-mozilla.htm", "quarvel-convert: Not a regular file: lib\n"},
      {"--settings lib 9120-1-mozilla.htm", "quarvel-convert: Not a regular file: lib\n"},
      {"--parts-list parts.lst lib 9120-1-mozilla.htm", "lib: Not a regular file: lib\n"},
      {"--settings huge.ini 9120-1-mozilla.htm", "quarvel-convert: Field longer than 64 KB at line 8: huge.ini\n"},
  };
  for (const auto& [args, err] : cases) {
    const auto r = Run("--quiet " + args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_EQ(r.err, err) << args;
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ / "9120-1-mozilla.ldr"));  // by the page after the folder
}

TEST_F(ConvertCommandTest, UnreadableSettingsOrPartsListFail) {
  const auto unreadable = quarvel::testing::UnreadableFilePath();
  if (!unreadable) GTEST_SKIP() << "no file here opens and then fails to read";
  auto r = Run("--quiet --parts-list " + *unreadable + " 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarvel-convert: I/O error 30 (Input/output error): " + *unreadable + "\n");
  r = Run("--quiet --settings " + *unreadable + " 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "quarvel-convert: I/O error 30 (Input/output error): " + *unreadable + "\n");
}

// An error the program has no words of its own for is explained in the
// system's: two links that point at each other.
TEST_F(ConvertCommandTest, AnUnnamedSystemErrorGetsTheSystemsWords) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
  std::filesystem::create_symlink("b.htm", dir_.Path() / "a.htm");
  std::filesystem::create_symlink("a.htm", dir_.Path() / "b.htm");
  const auto r = Run("--quiet --parts-list parts.lst a.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "a.htm: I/O error 40 (Too many levels of symbolic links): a.htm\n");
#endif
}

// Any file name works, also outside the machine's 8-bit code page.
TEST_F(ConvertCommandTest, PageNamedOutsideTheCodePage) {
  const std::string name = "\xc3\xa9t\xc3\xa9-\xce\xb4-\xe6\x97\xa5";  // été-δ-日
  std::filesystem::copy_file(dir_.Path() / "9120-1-mozilla.htm",
                             quarvel::testing::PathFromUtf8(dir_ / (name + ".htm")));
  WriteBytes(dir_ / (name + ".ini"), "MLCAD=\r\nPARTS=parts.lst\r\n");
  const auto r = Run("--settings " + name + ".ini " + name + ".htm");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, name + ".htm: 130 pieces, 35 different parts, 2 missing -> " + name + ".ldr\n");
  EXPECT_EQ(ReadBytes(dir_ / (name + ".ldr")).substr(0, 25), "0 9120-1 Harbour Patrol\r\n");
}

// Another program (this test) holds the page open and shares it with nobody.
TEST_F(ConvertCommandTest, PageHeldOpenByAnotherProgram) {
  quarvel::testing::HeldOpenFile held(dir_ / "9120-1-mozilla.htm");
  if (!held.SkipReason().empty()) GTEST_SKIP() << held.SkipReason();
  const auto r = Run("--quiet --parts-list parts.lst 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  // Windows explains its code in its own words, which differ between versions.
  const std::string explanation = quarvel::SystemErrorExplanation(32);
  EXPECT_NE(explanation.empty(), quarvel::testing::OnWindows());
  EXPECT_EQ(r.err, "9120-1-mozilla.htm: I/O error 32 (" + explanation + "): 9120-1-mozilla.htm\n");
}

// A page without rows writes nothing: an earlier set's outputs stay.
TEST_F(ConvertCommandTest, EmptyAuthorAndPagesWithoutRows) {
  WriteBytes(dir_ / "empty.htm", "");
  WriteBytes(dir_ / "other.htm", "<html><body>not an inventory</body></html>\n");
  WriteBytes(dir_ / "other.ldr", "the set converted before\r\n");
  const auto r = Run("--quiet --parts-list parts.lst --author= empty.htm 9120-1-mozilla.htm other.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "empty.htm: warning: no inventory rows found\nother.htm: warning: no inventory rows found\n");
  EXPECT_NE(ReadBytes(dir_ / "9120-1-mozilla.ldr").find("0 Author: \r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "empty.ldr"));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "other.txt"));
  EXPECT_EQ(ReadBytes(dir_ / "other.ldr"), "the set converted before\r\n");
}

// Real files that fail or need care, each over the outputs of an earlier good
// run: a failure leaves every earlier output as it was and names the file.
TEST_F(ConvertCommandTest, RealFilesAllOrNothing) {
  const std::string page = "9120-1-mozilla.htm";
  const std::vector<std::string> outputs = {"9120-1-mozilla.ldr", "9120-1-mozilla.inv", "9120-1-mozilla.txt",
                                            "fav.txt"};
  struct Case {
    std::string name, setup, args, err;
  };
  const auto full = quarvel::testing::FullDiskPath();
  std::string skipped;
  const Case cases[] = {
      {"favourites folder not writable", "locked", "--favorites-file locked/fav.txt", "File access denied: locked"},
      {"favourites in a missing folder", "", "--favorites-file none/fav.txt", "Invalid filename: none/fav.txt"},
      {"favourites on a full device", "full", "--favorites-file " + full.value_or(""),
       "Disk full: " + full.value_or("")},
      {"read-only model", "read-only model", "", "File access denied: 9120-1-mozilla.ldr"},
      {"folder in the model's place", "folder model", "", "File access denied: 9120-1-mozilla.ldr"},
      {"model is a link", "linked model", "", ""},
  };
  for (const auto& c : cases) {
    if ((c.setup == "full" && !full) || (c.setup == "linked model" && !quarvel::testing::NewFileMode())) {
      skipped += " " + c.name + " (not on this platform);";
      continue;
    }
    std::filesystem::remove_all(dir_ / "locked");
    std::filesystem::remove_all(dir_ / "models");
    for (const auto& name : outputs) std::filesystem::remove_all(dir_ / name);
    if (c.setup == "linked model") {
      std::filesystem::create_directory(dir_ / "models");
      WriteBytes(dir_ / "models/real.ldr", "");
      std::filesystem::create_symlink("models/real.ldr", dir_ / outputs[0]);
    }
    ASSERT_EQ(
        Run("--quiet --parts-list parts.lst --favorites --favorites-file fav.txt --author Earlier " + page).status, 0);
    std::vector<std::string> earlier;
    for (const auto& name : outputs) earlier.push_back(ReadBytes(dir_ / name));
    if (c.setup == "folder model") {
      std::filesystem::remove(dir_ / outputs[0]);
      std::filesystem::create_directory(dir_ / outputs[0]);
      earlier[0] = "a folder";
    }
    std::optional<Unwritable> lock;
    if (c.setup == "locked") {
      std::filesystem::create_directory(dir_ / "locked");
      lock.emplace(dir_ / "locked");
    }
    if (c.setup == "read-only model") lock.emplace(dir_ / outputs[0]);
    if (lock && !lock->Ok()) {
      skipped += " " + c.name + " (" + lock->SkipReason() + ");";
      continue;
    }

    const std::string favorites = c.args.empty() ? "--favorites-file fav.txt" : c.args;
    const auto r = Run("--quiet --parts-list parts.lst --favorites --author Now " + favorites + " " + page);
    lock.reset();
    EXPECT_EQ(r.err, c.err.empty() ? "" : page + ": " + c.err + "\n") << c.name;
    EXPECT_EQ(r.status, c.err.empty() ? 0 : 1) << c.name;
    for (std::size_t i = 0; i < outputs.size() && !c.err.empty(); ++i) {
      const std::string path = dir_ / outputs[i];
      EXPECT_EQ(std::filesystem::is_directory(path) ? "a folder" : ReadBytes(path), earlier[i]) << c.name;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << c.name << ": " << entry.path();
    }
  }
  if (quarvel::testing::NewFileMode()) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / outputs[0]));
    EXPECT_NE(ReadBytes(dir_ / "models/real.ldr").find("0 Author: Now\r\n"), std::string::npos);
  }
  if (full) {
    EXPECT_TRUE(std::filesystem::is_character_file(*full));
  }
  if (!skipped.empty()) GTEST_SKIP() << "cases skipped:" << skipped;
}

// No output of a run may replace one of its inputs (pages, parts list,
// settings file) or another page's output, however the path is spelled. A
// clash fails its page, or the whole run for the favourites file, before
// anything is written; the untouched files keep their bytes.
// Off Windows a backslash separates folders only in a settings file's paths,
// which may come from Windows; a page named here is the file of that name.
TEST_F(ConvertCommandTest, BackslashesSeparateFoldersOnlyInSettings) {
  if (quarvel::testing::OnWindows()) GTEST_SKIP() << "both separators are Windows' own";
  std::filesystem::create_directories(dir_ / "a");
  std::filesystem::copy_file(dir_ / "9120-1-mozilla.htm", dir_ / "a/b.htm");
  std::filesystem::copy_file(dir_ / "9120-1-mozilla.htm", dir_ / "a\\b.htm");
  std::filesystem::create_directories(dir_ / "lib");
  std::filesystem::copy_file(dir_ / "parts.lst", dir_ / "lib/parts.lst");
  WriteBytes(dir_ / "s.ini", "MLCAD=\r\nPARTS=lib\\parts.lst\r\n");
  const auto r = Run("--settings s.ini a\\b.htm");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a\\b.htm: 130 pieces, 35 different parts, 2 missing -> a\\b.ldr\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "a\\b.ldr"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "a/b.ldr"));
}

TEST_F(ConvertCommandTest, OutputsNeverReplaceInputsOrEachOther) {
  const std::string page = ReadBytes(dir_ / "9120-1-mozilla.htm");
  const std::string parts = ReadBytes(dir_ / "parts.lst");
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // made before the run: path, bytes
    std::string args;
    std::string err;
    std::vector<std::string> absent;  // not written
    bool needs_links = false;
  };
  const std::string settings = "MLCAD=\nPARTS=parts.lst\nFAVORITES=\nNOTEPAD=\nLDD=\nLDVIEW=\nSR3DBUILDER=\nAUTHOR=\n";
  const Case cases[] = {
      {"page named like its report",
       {{"set.txt", page}},
       "set.txt",
       "set.txt: set.txt is both an input and an output of this run\n",
       {"set.ldr", "set.inv"}},
      {"parts list named like a report",
       {{"p.htm", page}, {"p.txt", parts}},
       "--parts-list p.txt p.htm",
       "p.htm: p.txt is both an input and an output of this run\n",
       {"p.ldr", "p.inv"}},
      {"favourites file named like a model",
       {{"p.htm", page}},
       "--favorites --favorites-file p.ldr p.htm",
       "quarvel-convert: p.ldr is also the favourites file of this run\n",
       {"p.ldr", "p.inv", "p.txt"}},
      {"favourites file named like a later page's model",
       {{"p.htm", page}, {"q.htm", page}},
       "--favorites --favorites-file q.ldr p.htm q.htm",
       "quarvel-convert: q.ldr is also the favourites file of this run\n",
       {"p.ldr", "q.ldr", "q.inv", "q.txt"}},
      {"favourites file is the window's state file",
       {{"p.htm", page}, {"s.ini", settings}, {"quarvel-state.ini", "[state]\n"}},
       "--settings s.ini --favorites --favorites-file quarvel-state.ini p.htm",
       "quarvel-convert: quarvel-state.ini is both an input and an output of this run\n",
       {"p.ldr"}},
      {"favourites file is the settings file",
       {{"p.htm", page}, {"s.ini", settings}},
       "--settings s.ini --favorites --favorites-file s.ini p.htm",
       "quarvel-convert: s.ini is both an input and an output of this run\n",
       {"p.ldr", "p.inv", "p.txt"}},
      {"favourites file is a later page",
       {{"t.htm", page}, {"u.htm", page}},
       "--favorites --favorites-file u.htm t.htm u.htm",
       "quarvel-convert: u.htm is both an input and an output of this run\n",
       {"t.ldr", "u.ldr"}},
      {"settings file named like a report",
       {{"s.htm", page}, {"s.txt", settings}},
       "--settings s.txt s.htm",
       "s.htm: s.txt is both an input and an output of this run\n",
       {"s.ldr", "s.inv"}},
      {"an editor's backup after its page",
       {{"a.htm", page}, {"a.htm~", page}},
       "a.htm a.htm~",
       "a.htm~: its outputs are those of a.htm in this run\n",
       {}},
      {"one folder under two names",
       {{"d/a.htm", page}, {"d/a.html", page}},
       "d/a.htm L/a.html",
       "L/a.html: its outputs are those of d/a.htm in this run\n",
       {},
       true},
  };
  const bool links = quarvel::testing::NewFileMode().has_value();
  for (const auto& c : cases) {
    if (c.needs_links && !links) continue;
    const TempDir run_dir;
    std::filesystem::copy_file(dir_ / "parts.lst", run_dir / "parts.lst");
    for (const auto& [path, bytes] : c.files) {
      std::filesystem::create_directories((run_dir.Path() / path).parent_path());
      WriteBytes(run_dir / path, bytes);
    }
    if (c.needs_links) std::filesystem::create_directory_symlink("d", run_dir / "L");
    const std::string parts_list = c.args.find("--parts-list") == std::string::npos ? "--parts-list parts.lst " : "";
    const auto r = Run("--quiet --jobs 2 " + parts_list + c.args, QUARVEL_CONVERT_EXE, run_dir.Path().string());
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    for (const auto& [path, bytes] : c.files) EXPECT_EQ(ReadBytes(run_dir / path), bytes) << c.name << ": " << path;
    for (const auto& path : c.absent) EXPECT_FALSE(std::filesystem::exists(run_dir / path)) << c.name << ": " << path;
    if (c.needs_links || c.name.starts_with("an editor")) {
      // The earlier page's outputs are its own.
      const std::string model = ReadBytes(run_dir / (c.needs_links ? "d/a.ldr" : "a.ldr"));
      EXPECT_NE(model.find("0 Name: a.ldr"), std::string::npos) << c.name;
    }
  }
}

}  // namespace
