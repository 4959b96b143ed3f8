// SPDX-License-Identifier: GPL-3.0-or-later
// The example pages converted at a fixed seed must give exactly the committed
// outputs, byte for byte, on every platform the converter is built for.
// tools/make-golden.sh wrote them once from the Linux build.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using quarvel::testing::ReadBytes;
using quarvel::testing::TempDir;
using quarvel::testing::Utf8;
using quarvel::testing::WriteBytes;

struct GoldenCase {
  std::string dialect;  // mozilla or explorer
  std::string pieces;   // one or more
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.dialect << ", " << c.pieces; }

class GoldenOutputsTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutputsTest, SameBytesAsCommitted) {
  const std::string page = "9120-1-" + GetParam().dialect;
  const std::filesystem::path golden =
      std::filesystem::path(QUARVEL_GOLDEN_DIR) / (GetParam().dialect + "-" + GetParam().pieces);
  TempDir dir;
  for (const std::string& name : {page + ".htm", std::string("parts.lst")}) {
    std::filesystem::copy_file(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / name, dir.Path() / name);
  }
  const auto r = quarvel::testing::RunProcess(
      QUARVEL_CONVERT_EXE,
      {"--quiet", "--seed", "2026", "--pieces", GetParam().pieces, "--parts-list", "parts.lst", "--author", "Golden",
       "--favorites", "--favorites-file", "MLC_Favorites.txt", page + ".htm"},
      dir.Path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& name : {page + ".ldr", page + ".inv", page + ".txt", std::string("MLC_Favorites.txt")}) {
    const std::string expected = ReadBytes((golden / name).string());
    ASSERT_FALSE(expected.empty()) << "no golden file " << (golden / name).string();
    EXPECT_TRUE(ReadBytes(dir / name) == expected) << name << " differs from " << (golden / name).string();
  }
}

INSTANTIATE_TEST_SUITE_P(ExamplePages, GoldenOutputsTest,
                         ::testing::Values(GoldenCase{"mozilla", "one"}, GoldenCase{"mozilla", "more"},
                                           GoldenCase{"explorer", "one"}, GoldenCase{"explorer", "more"}),
                         [](const auto& info) { return info.param.dialect + "_" + info.param.pieces; });

// A page in a folder deeper than the 260 characters Windows allows a plain
// path converts as any other, named from the working folder or in full.
TEST(DeepFolderTest, SameBytesAsCommitted) {
  TempDir dir;
  std::filesystem::path deep;
  // The test's own file calls need the long form the converter makes itself.
  const std::string long_form = quarvel::testing::OnWindows() ? "\\\\?\\" : "";
  for (int i = 0; deep.native().size() < 300; ++i) {
    deep /= "folder-" + std::to_string(i) + std::string(40, 'x');
    std::filesystem::create_directory(long_form + Utf8(dir.Path() / deep));
  }
  const std::string page = "9120-1-mozilla";
  for (const std::string& name : {page + ".htm", std::string("parts.lst")}) {
    WriteBytes(long_form + Utf8(dir.Path() / deep / name),
               ReadBytes(Utf8(std::filesystem::path(QUARVEL_EXAMPLES_DIR) / name)));
  }
  const std::filesystem::path golden = std::filesystem::path(QUARVEL_GOLDEN_DIR) / "mozilla-one";
  for (const std::filesystem::path& folder : {deep, dir.Path() / deep}) {
    SCOPED_TRACE(Utf8(folder));
    const auto r = quarvel::testing::RunProcess(
        QUARVEL_CONVERT_EXE,
        {"--quiet", "--seed", "2026", "--pieces", "one", "--parts-list", Utf8(folder / "parts.lst"), "--author",
         "Golden", "--favorites", "--favorites-file", Utf8(folder / "MLC_Favorites.txt"),
         Utf8(folder / (page + ".htm"))},
        dir.Path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& name : {page + ".ldr", page + ".inv", page + ".txt", std::string("MLC_Favorites.txt")}) {
      EXPECT_TRUE(ReadBytes(long_form + Utf8(dir.Path() / deep / name)) == ReadBytes(Utf8(golden / name))) << name;
      EXPECT_TRUE(std::filesystem::remove(long_form + Utf8(dir.Path() / deep / name))) << name;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(long_form + Utf8(dir.Path() / deep.begin()->string()), ec);
}

}  // namespace
