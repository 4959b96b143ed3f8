// Line rules of text files, and the error texts of failing files.
#include "convert/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "convert/errors.h"
#include "support/temp_dir.h"
#include "support/unwritable.h"

namespace quarvel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Drives the real file system's line readers and writers against scratch folders and compares
// bytes, names, modes and error texts with literal values. ReadAll asks AtEnd before each
// ReadLine, so an empty file gives no lines rather than one empty line. Writers take their lines
// first and show them under the target's name only at Commit, which these tests call both with and
// without a Close before it. OpenError turns a failing open or write into its message, so error
// cases compare as plain strings.
std::vector<std::string> ReadAll(const std::string& path) {
  auto reader = RealFileSystem().OpenForReading(path);
  std::vector<std::string> lines;
  std::string line;
  while (!reader->AtEnd()) {
    reader->ReadLine(&line);
    lines.push_back(line);
  }
  reader->Close();
  return lines;
}

struct LineCase {
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextFileTest, ReadsLinesByTheLineEndRules) {
  // A last line needs no line end ("a\r\nlast" gives two lines), and a final line end starts no
  // further line ("\n\n" gives two, not three). The literal is split after \x1a because a
  // following c would be read as one more hex digit. The NUL case passes its length, 7 bytes with
  // the LF, since a plain literal would stop at the NUL.
  const std::vector<LineCase> cases = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nlast", {"a", "last"}},
      {"a\rb\r\n", {"ab"}},          // a lone CR is dropped
      {"end\r", {"end"}},
      {"\n\n", {"", ""}},
      {"a\nb\x1a" "c\nd\n", {"a", "b"}},  // byte 26 ends the file
      {"a\n\x1a" "more\n", {"a"}},
      {"\x1a", {}},
      {std::string("nul\0in\n", 7), {std::string("nul\0in", 6)}},
      {"\xe0\xf9\n", {"\xe0\xf9"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    WriteBytes(dir / "f", c.bytes);
    EXPECT_EQ(ReadAll(dir / "f"), c.lines) << "bytes: " << c.bytes;
  }
}

TEST(TextFileTest, ReadsLinesLongerThanTheBufferWholeAndGivesEmptyLinesPastTheEnd) {
  TempDir dir;
  const std::string long_line(300000, 'x');
  WriteBytes(dir / "f", long_line + "\r\nshort\r\n");
  auto reader = RealFileSystem().OpenForReading(dir / "f");
  std::string line;
  reader->ReadLine(&line);
  EXPECT_EQ(line, long_line);
  reader->ReadLine(&line);
  EXPECT_EQ(line, "short");
  // The end is known right after the last CR LF, without a read that returns an extra empty line.
  EXPECT_TRUE(reader->AtEnd());
  // line still holds "short" here, so the empty result shows that a read past the end clears it
  // and does not throw.
  reader->ReadLine(&line);
  EXPECT_EQ(line, "");
  reader->Close();
}

TEST(TextFileTest, WritesEveryLineWithCrLf) {
  TempDir dir;
  auto writer = RealFileSystem().Create(dir / "out");
  writer->WriteLine("one");
  writer->WriteLine("");
  writer->WriteLine(std::string(100000, 'y'));
  writer->Close();
  writer->Commit();
  // The empty line still writes its own CR LF, hence two pairs after "one".
  EXPECT_EQ(ReadBytes(dir / "out"), "one\r\n\r\n" + std::string(100000, 'y') + "\r\n");
}

// Names in the folder, sorted, for spotting left-over temporaries.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory iterator gives names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

// Does not follow a link, so for a link this is the link's own mode. The mask leaves the
// permission, set-id and sticky bits.
std::filesystem::perms Mode(const std::string& path) {
  return std::filesystem::symlink_status(path).permissions() & std::filesystem::perms::mask;
}

TEST(TextFileTest, OnlyCommitReplacesTheFile) {
  TempDir dir;
  WriteBytes(dir / "out", "earlier");
  {
    auto writer = RealFileSystem().Create(dir / "out");
    writer->WriteLine("new");
    writer->Close();
  }
  // The writer was destroyed at the end of the block, so these checks see the folder after its
  // clean-up: Close alone neither replaces the file nor leaves a temporary.
  EXPECT_EQ(ReadBytes(dir / "out"), "earlier");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out"});
  {
    // Neither closed nor committed, and with no earlier file: not even the name may appear.
    auto writer = RealFileSystem().Create(dir / "fresh");
    writer->WriteLine("never");
  }
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"out"});
}

TEST(TextFileTest, CommitKeepsModesAndLinks) {
  using std::filesystem::perms;
  TempDir dir;
  WriteBytes(dir / "shared.txt", "earlier");
  // Mode 0640 differs from the 0644 a new file gets under a umask of 022, so a replacement with a
  // default mode would show.
  std::filesystem::permissions(dir / "shared.txt", perms::owner_read | perms::owner_write | perms::group_read);
  std::filesystem::create_symlink("shared.txt", dir / "link.txt");
  WriteBytes(dir / "hard.txt", "earlier");
  std::filesystem::create_hard_link(dir / "hard.txt", dir / "hard-too.txt");
  // The umask can only be read by setting it, so the second call puts it back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // The order matters: link.txt and shared.txt are one file, so the later write, "shared.txt", is
  // the text found through the link below.
  for (const char* name : {"link.txt", "shared.txt", "new.txt", "hard.txt"}) {
    auto writer = RealFileSystem().Create(dir / name);
    writer->WriteLine(name);
    writer->Commit();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadBytes(dir / "link.txt"), "shared.txt\r\n");
  EXPECT_EQ(Mode(dir / "shared.txt"), perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(Mode(dir / "new.txt"), static_cast<perms>(0666 & ~mask));
  // Read through the other name: it has the new text only if Commit kept the file both names share
  // instead of putting a new one under hard.txt.
  EXPECT_EQ(ReadBytes(dir / "hard-too.txt"), "hard.txt\r\n");
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{"hard-too.txt", "hard.txt", "link.txt", "new.txt", "shared.txt"}));
}

// A writable file in a folder that takes no new file is rewritten in place
// at commit. Root needs an immutable folder to be refused.
TEST(TextFileTest, WritableFileInALockedFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir / "locked");
  const std::string path = dir / "locked/fav.txt";
  WriteBytes(path, "earlier");
  std::string error = "no error";
  {
    // Declared before the writer, so it outlives it, and the block's end lifts the lock before the
    // folder is checked and removed.
    testing::Unwritable lock(dir / "locked");
    if (!lock.ok()) GTEST_SKIP() << "no chattr";
    auto writer = RealFileSystem().Create(path);
    writer->WriteLine("new");
    writer->Close();
    // Even where the file must be rewritten in place, its old content has to survive until Commit.
    EXPECT_EQ(ReadBytes(path), "earlier");
    writer->Commit();
    try {
      // Create itself must be refused, since nothing is written or committed here. If it
      // succeeded, error would stay "no error" and fail the comparison below.
      RealFileSystem().Create(dir / "locked/other.txt");
    } catch (const InOutError& e) {
      error = MessageWithFile(e, ": ");
    }
  }
  EXPECT_EQ(ReadBytes(path), "new\r\n");
  EXPECT_EQ(error, "File access denied: " + dir / "locked/other.txt");
  EXPECT_EQ(Names(dir / "locked"), std::vector<std::string>{"fav.txt"});
}

std::string OpenError(const std::string& path, bool create) {
  try {
    // A line is written and closed too, because /dev/full can be opened and only refuses the data.
    if (create) {
      auto writer = RealFileSystem().Create(path);
      writer->WriteLine("line");
      writer->Close();
    }
    if (!create) RealFileSystem().OpenForReading(path)->Close();
  } catch (const InOutError& e) {
    // The error must name the path as the caller gave it.
    EXPECT_EQ(e.file(), path);
    return e.what();
  }
  return "no error";
}

TEST(TextFileTest, FailingFilesRaiseThePlatformTexts) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  // A missing file in an existing folder and a missing folder give different texts.
  EXPECT_EQ(OpenError(dir / "missing.htm", false), "File not found");
  EXPECT_EQ(OpenError(dir / "no-folder/page.htm", false), "Invalid filename");
  EXPECT_EQ(OpenError(dir / "no-folder/out.ldr", true), "Invalid filename");
  EXPECT_EQ(OpenError(dir / "folder", false), "File access denied");
  EXPECT_EQ(OpenError(dir / "folder", true), "File access denied");
  EXPECT_EQ(OpenError("", true), "Invalid filename");
  EXPECT_EQ(OpenError("/dev/full", true), "Disk full");
}

TEST(TextFileTest, ReadOnlyOutputIsAccessDenied) {
  TempDir dir;
  const std::string path = dir / "ro.txt";
  WriteBytes(path, "x");
  {
    testing::Unwritable read_only(path);
    if (!read_only.ok()) GTEST_SKIP() << "no chattr";
    EXPECT_EQ(OpenError(path, true), "File access denied");
  }
  // The refused Create must not have emptied the file.
  EXPECT_EQ(ReadBytes(path), "x");
}

TEST(TextFileTest, FileExistsIsFalseForFoldersAndEmptyPaths) {
  TempDir dir;
  WriteBytes(dir / "f", "");
  // An empty file still counts as existing.
  EXPECT_TRUE(RealFileSystem().FileExists(dir / "f"));
  EXPECT_FALSE(RealFileSystem().FileExists(dir.path().string()));
  EXPECT_FALSE(RealFileSystem().FileExists(""));
  EXPECT_FALSE(RealFileSystem().FileExists(dir / "none"));
}

#ifndef _WIN32
// A Windows path from an old settings file: every "\\" is a separator, so
// no file with a "\\" in its name appears and a missing drive folder is an
// invalid name.
TEST(TextFileTest, BackslashIsASeparatorForEveryOperation) {
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  // Mixes the folder's own separators with backslashes in one path.
  const std::string windows_style = dir.path().string() + "\\sub\\x.txt";
  auto writer = RealFileSystem().Create(windows_style);
  writer->WriteLine("one");
  writer->Commit();
  EXPECT_EQ(ReadBytes(dir / "sub/x.txt"), "one\r\n");
  EXPECT_TRUE(RealFileSystem().FileExists(windows_style));
  EXPECT_EQ(ReadAll(windows_style), std::vector<std::string>{"one"});

  const auto cwd = std::filesystem::current_path();
  // The drive path is relative on POSIX, so a file wrongly made from it would land in this folder
  // and show in the listing at the end.
  std::filesystem::current_path(dir / "sub");
  EXPECT_EQ(OpenError("c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt", true), "Invalid filename");
  EXPECT_FALSE(RealFileSystem().FileExists("..\\sub\\c:"));
  EXPECT_TRUE(RealFileSystem().FileExists("..\\sub\\x.txt"));
  // The current folder belongs to the whole process, so it is put back before the scratch folder
  // goes and other tests run.
  std::filesystem::current_path(cwd);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    names.push_back(entry.path().lexically_relative(dir.path()).string());
  }
  // No sort is needed: a folder comes before its content, and each level holds one entry.
  EXPECT_EQ(names, (std::vector<std::string>{"sub", "sub/x.txt"}));
}
#endif

TEST(ErrorsTest, InOutErrorTexts) {
  EXPECT_STREQ(InOutError(4).what(), "Too many open files");
  EXPECT_STREQ(InOutError(100).what(), "Read beyond end of file");
  EXPECT_STREQ(InOutError(106).what(), "Invalid numeric input");
  // A code without a text of its own falls back to its number.
  EXPECT_STREQ(InOutError(32).what(), "I/O error 32");
}

}  // namespace
}  // namespace quarvel
