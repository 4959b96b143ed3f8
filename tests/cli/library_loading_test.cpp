// SPDX-License-Identifier: GPL-3.0-or-later
// The C libraries loaded on first use, in a program whose every library has a
// soname that cannot be found and which links none of them: a page that needs
// none converts, and each use of one fails naming it with the loader's words.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "cli/page_batch.h"
#include "convert/catalogue/compressed_file.h"
#include "convert/catalogue/sqlite_database.h"
#include "convert/files/shared_library.h"
#include "convert/render/png_file.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using quarvel::ErrorKind;
using quarvel::LibraryError;
using quarvel::testing::TempDir;

const char* const kRealSonames[] = {QUARVEL_EXPAT_SONAME, QUARVEL_PNG_SONAME, QUARVEL_SQLITE_SONAME,
                                    QUARVEL_ZLIB_SONAME};

std::string Absent(const char* soname) { return std::string(QUARVEL_ABSENT_PREFIX) + soname; }

// Whether this process has the library loaded, by whatever means.
bool Loaded(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

void ExpectUnloadable(const std::function<void()>& use, const std::string& soname) {
  try {
    use();
    ADD_FAILURE() << "no error for " << soname;
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.Kind(), ErrorKind::LibraryUnavailable);
    EXPECT_EQ(e.Detail(), soname);
    EXPECT_NE(e.SystemText().find(soname + ": cannot open shared object file"), std::string::npos) << e.SystemText();
    EXPECT_EQ(quarvel::MessageWithFile(e, ": "),
              "The library " + soname + " cannot be loaded (" + e.SystemText() + ")");
  }
}

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class LibraryLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* soname : kRealSonames) ASSERT_FALSE(Loaded(soname)) << soname << " is linked in";
  }
  void TearDown() override {
    for (const char* soname : kRealSonames) EXPECT_FALSE(Loaded(soname)) << soname;
  }

  TempDir dir_;
};

TEST_F(LibraryLoadingTest, APageConvertsBesideAnInventoryFileThatNeedsTheMissingXmlParser) {
  for (const char* name : {"9120-1-bricklink.xml", "9120-1-mozilla.htm", "parts.lst"}) {
    fs::copy_file(fs::path(QUARVEL_EXAMPLES_DIR) / name, dir_.Path() / name);
  }
  quarvel::PartsIndex parts;
  parts.LoadPartsIndex(dir_ / "parts.lst", quarvel::RealFileSystem());
  quarvel::ColorTable colors;
  colors.FillColorTable();
  quarvel::PageBatch batch;
  batch.pages = {dir_ / "9120-1-bricklink.xml", dir_ / "9120-1-mozilla.htm"};
  batch.seed = 5;
  batch.jobs = 2;
  std::ostringstream out, err;
  EXPECT_EQ(quarvel::ConvertPages(batch, parts, colors, quarvel::RealFileSystem(), out, err), 1);
  const std::string expat = Absent(QUARVEL_EXPAT_SONAME);
  EXPECT_EQ(err.str().rfind(batch.pages[0] + ": The library " + expat + " cannot be loaded (" + expat +
                                ": cannot open shared object file",
                            0),
            0u)
      << err.str();
  EXPECT_EQ(out.str(),
            batch.pages[1] + ": 130 pieces, 35 different parts, 2 missing -> " + (dir_ / "9120-1-mozilla.ldr") + "\n");
  // Nothing of the inventory file's.
  EXPECT_EQ(FilesIn(dir_.Path()),
            (std::set<std::string>{"9120-1-bricklink.xml", "9120-1-mozilla.htm", "parts.lst", "9120-1-mozilla.ldr",
                                   "9120-1-mozilla.inv", "9120-1-mozilla.txt"}));
}

// Each library at its first use, twice: a load that failed is tried again,
// and fails alike, with nothing created.
TEST_F(LibraryLoadingTest, EachLibraryThatCannotBeLoadedFailsItsUseNamingIt) {
  const std::string database = dir_ / "rebrickable.sqlite";
  const std::string download = dir_ / "colors.csv.gz";
  quarvel::testing::WriteBytes(download, "id,name\n");
  const std::pair<const char*, std::function<void()>> uses[] = {
      {QUARVEL_PNG_SONAME,
       [] {
         quarvel::EncodePng(quarvel::Picture{1, 1, {0, 0, 0}});
       }},
      {QUARVEL_PNG_SONAME, [] { quarvel::RequirePngWriter(); }},
      {QUARVEL_SQLITE_SONAME, [&] { quarvel::SqliteDatabase(database, true); }},
      {QUARVEL_ZLIB_SONAME, [&] { quarvel::CompressedFile file(download); }},
  };
  for (const auto& [soname, use] : uses) {
    for (int attempt = 0; attempt < 2; ++attempt) ExpectUnloadable(use, Absent(soname));
  }
  EXPECT_EQ(FilesIn(dir_.Path()), std::set<std::string>{"colors.csv.gz"});
}

// The loader itself on a library every program has: a symbol it lacks.
TEST_F(LibraryLoadingTest, AMissingFunctionIsTheLoadersErrorNamingTheLibrary) {
  const quarvel::SharedLibrary library("libc.so.6");
  EXPECT_NE(library.Address("strlen"), nullptr);
  try {
    library.Address("quarvel_absent_function");
    ADD_FAILURE() << "no error";
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.Detail(), "libc.so.6");
    EXPECT_NE(e.SystemText().find("undefined symbol: quarvel_absent_function"), std::string::npos) << e.SystemText();
  }
}

}  // namespace
