// The command-line converter end to end, run as a separate program on the
// example pages.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

#include "support/temp_dir.h"

namespace {

using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::WriteBytes;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class ConvertCommandTest : public ::testing::Test {
 protected:
  ConvertCommandTest() {
    for (const char* name : {"9120-1-mozilla.htm", "9120-1-explorer.htm", "parts.lst"}) {
      std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / name, dir.path() / name);
    }
  }

  Result Run(const std::string& args, const std::string& exe = QUARVEL_CONVERT_EXE) {
    const std::string err_path = dir / "stderr.txt";
    const std::string command = "cd '" + dir.path().string() + "' && '" + exe + "' " + args + " 2>'" + err_path + "'";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadBytes(err_path);
    return result;
  }

  TempDir dir;
};

TEST_F(ConvertCommandTest, ConvertsEachPageAndPrintsItsSummary) {
  const auto r = Run("--parts-list parts.lst --seed 5 9120-1-mozilla.htm 9120-1-explorer.htm");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n"
            "9120-1-explorer.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-explorer.ldr\n");
  EXPECT_EQ(r.err, "");
  const std::string report = ReadBytes(dir / "9120-1-mozilla.txt");
  EXPECT_NE(report.find("MODEL NAME = 9120-1 Harbour Patrol\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n3023.DAT\r\n4073.DAT\r\n"), std::string::npos);
}

TEST_F(ConvertCommandTest, SameSeedSameModelInBothDialects) {
  const std::string options = "--parts-list parts.lst --pieces more --x increment:20 --y random:100 --z random:30 ";
  ASSERT_EQ(Run(options + "--seed 11 9120-1-mozilla.htm").status, 0);
  const std::string first = ReadBytes(dir / "9120-1-mozilla.ldr");
  ASSERT_EQ(Run(options + "--seed 11 9120-1-explorer.htm").status, 0);
  ASSERT_EQ(Run(options + "--seed 11 9120-1-mozilla.htm").status, 0);
  EXPECT_EQ(ReadBytes(dir / "9120-1-mozilla.ldr"), first);
  // Only the name line differs.
  const auto pieces = [](const std::string& model) { return model.substr(model.find("\r\n1 ")); };
  EXPECT_TRUE(pieces(ReadBytes(dir / "9120-1-explorer.ldr")) == pieces(first));
  ASSERT_EQ(Run(options + "--seed 12 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir / "9120-1-mozilla.ldr"), first);
}

TEST_F(ConvertCommandTest, AFailingPageDoesNotStopTheOthers) {
  const auto r = Run("--quiet --parts-list parts.lst absent.htm 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "absent.htm: File not found\n");
  EXPECT_TRUE(std::filesystem::exists(dir / "9120-1-mozilla.ldr"));
}

TEST_F(ConvertCommandTest, UsageErrorsExitWithTwo) {
  for (const char* args : {"--x sideways 9120-1-mozilla.htm", "--y increment:2001 9120-1-mozilla.htm",
                           "--z random: 9120-1-mozilla.htm", "--pieces many 9120-1-mozilla.htm",
                           "--colour 9120-1-mozilla.htm", "--settings none.ini 9120-1-mozilla.htm", ""}) {
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "9120-1-mozilla.ldr")) << args;
  }
  EXPECT_EQ(Run("--help").status, 0);
  EXPECT_EQ(Run("--version").out, "quarvel-convert 1.1.3\n");
}

TEST_F(ConvertCommandTest, SettingsFileAndOverrides) {
  WriteBytes(dir / "my.ini", "MLCAD=\r\nPARTS=parts.lst\r\nFAVORITES=fav.txt\r\nNOTEPAD=\r\nLDD=\r\nLDVIEW=\r\n"
                             "SR3DBUILDER=\r\nAUTHOR=Ann\r\n");
  ASSERT_EQ(Run("--settings my.ini --favorites --gray 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir / "9120-1-mozilla.ldr").find("0 Author: Ann\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(dir / "9120-1-mozilla.ldr").find("1 8 "), std::string::npos);
  EXPECT_EQ(ReadBytes(dir / "fav.txt").substr(0, 23), "[FAVORITES]\r\n3001.DAT\r\n");

  ASSERT_EQ(Run("--settings my.ini --author Bo --favorites --favorites-file f2.txt 9120-1-mozilla.htm").status, 0);
  EXPECT_NE(ReadBytes(dir / "9120-1-mozilla.ldr").find("0 Author: Bo\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "f2.txt"));
}

TEST_F(ConvertCommandTest, ReadsQuarvelIniBesideItsExecutable) {
  const std::string exe = dir / "quarvel-convert";
  std::filesystem::copy_file(QUARVEL_CONVERT_EXE, exe);
  // No settings file: the start-up defaults name a parts list that is not there.
  EXPECT_EQ(Run("9120-1-mozilla.htm", exe).out,
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 35 missing -> 9120-1-mozilla.ldr\n");
  EXPECT_NE(ReadBytes(dir / "9120-1-mozilla.ldr").find("0 Author: Unknow\r\n"), std::string::npos);
  WriteBytes(dir / "Quarvel.ini", "MLCAD=\r\nPARTS=" + (dir / "parts.lst") + "\r\n");
  EXPECT_EQ(Run("9120-1-mozilla.htm", exe).out,
            "9120-1-mozilla.htm: 130 pieces, 35 different parts, 2 missing -> 9120-1-mozilla.ldr\n");
}

TEST_F(ConvertCommandTest, UnreadableSettingsOrPartsListFail) {
  std::filesystem::create_directory(dir / "folder.lst");
  WriteBytes(dir / "bad.ini", "MLCAD=\r\nPARTS=/dev/null/x\r\n");
  // A parts list path that is a folder counts as no file.
  EXPECT_EQ(Run("--quiet --parts-list folder.lst 9120-1-mozilla.htm").status, 0);
  const auto r = Run("--quiet --parts-list /proc/self/mem 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, 16), "/proc/self/mem: ");
}

TEST_F(ConvertCommandTest, RealFailingFilesPrintTheirErrorText) {
  std::filesystem::create_directory(dir / "9120-1-explorer.ldr");  // a folder where the model goes
  auto r = Run("--quiet --parts-list parts.lst 9120-1-explorer.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "9120-1-explorer.htm: File access denied\n");

  r = Run("--quiet --parts-list parts.lst --favorites --favorites-file /dev/full 9120-1-mozilla.htm");
  EXPECT_EQ(r.err, "9120-1-mozilla.htm: Disk full\n");
  r = Run("--quiet --parts-list parts.lst --favorites --favorites-file no-folder/fav.txt 9120-1-mozilla.htm");
  EXPECT_EQ(r.err, "9120-1-mozilla.htm: Invalid filename\n");

  r = Run("--quiet --settings /proc/self/mem 9120-1-mozilla.htm");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "/proc/self/mem: I/O error 30\n");

  // A read-only model; root needs an immutable file to be refused.
  const std::string model = dir / "9120-1-mozilla.ldr";
  WriteBytes(model, "old");
  std::filesystem::permissions(model, std::filesystem::perms::owner_read);
  const bool root = geteuid() == 0;
  if (root && std::system(("chattr +i '" + model + "' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no chattr";
  r = Run("--quiet --parts-list parts.lst 9120-1-mozilla.htm");
  if (root) std::system(("chattr -i '" + model + "'").c_str());
  EXPECT_EQ(r.err, "9120-1-mozilla.htm: File access denied\n");
  EXPECT_EQ(ReadBytes(model), "old");
}

}  // namespace
