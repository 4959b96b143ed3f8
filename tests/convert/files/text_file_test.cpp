// SPDX-License-Identifier: GPL-3.0-or-later
// Line rules of text files, and the error texts of failing files.
#include "convert/files/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "convert/files/commit_record.h"
#include "convert/files/errors.h"
#include "convert/files/native_path.h"
#include "convert/files/system_files.h"
#include "convert/files/system_message.h"
#include "support/file_conditions.h"
#include "support/memory_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

enum class ReadAs { Copies, Views, ReadyViews };

// The lines of a file, read as copies, as views of the reader's buffer, or
// as views many at a time where the reader holds them ready, one at a time
// where not.
std::vector<std::string> ReadAll(const std::string& path, ReadAs read_as = ReadAs::Copies) {
  auto reader = RealFileSystem().OpenForReading(path);
  std::vector<std::string> lines;
  std::string line;
  std::string_view ready[5];
  while (true) {
    if (read_as == ReadAs::ReadyViews) {
      const std::size_t n = reader->ReadyLines(ready, std::size(ready));
      lines.insert(lines.end(), ready, ready + n);
      if (n != 0) continue;
    }
    if (reader->AtEnd()) break;
    if (read_as != ReadAs::Copies) {
      lines.emplace_back(reader->ReadLineView());
      continue;
    }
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
  const std::vector<LineCase> cases = {
      {"", {}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nlast", {"a", "last"}},
      {"a\nb\rc\r\n", {"a", "bc"}},  // a lone CR is dropped
      {"ab\r\r\nc\r\r\n", {"ab", "c"}},
      {"x\r\rab\r\r\nc\r\n", {"xab", "c"}},
      // A lone CR as the first line end: every CR ends a line, CR LF once.
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"\rab\r\rc\r", {"", "ab", "", "c"}},
      {"end\r", {"end"}},
      {"\n\n", {"", ""}},
      {"a\nb\x1a"
       "c\nd\n",
       {"a", "b"}},  // byte 26 ends the file
      {"a\n\x1a"
       "more\n",
       {"a"}},
      {"\x1a", {}},
      {std::string("nul\0in\n", 7), {std::string("nul\0in", 6)}},
      {"\xe0\xf9\n", {"\xe0\xf9"}},
      // Past the reader's buffer, lines end across its refills.
      {[] {
         std::string bytes;
         for (int i = 0; i < 15000; ++i) bytes += std::to_string(i) + (i % 3 == 0 ? "\n" : "\r\n");
         return bytes;
       }(),
       [] {
         std::vector<std::string> lines;
         for (int i = 0; i < 15000; ++i) lines.push_back(std::to_string(i));
         return lines;
       }()},
  };
  TempDir dir;
  for (const auto& c : cases) {
    WriteBytes(dir / "f", c.bytes);
    const std::string shown = c.bytes.substr(0, 40);
    EXPECT_EQ(ReadAll(dir / "f"), c.lines) << "bytes: " << shown;
    EXPECT_EQ(ReadAll(dir / "f", ReadAs::Views), c.lines) << "views of bytes: " << shown;
    EXPECT_EQ(ReadAll(dir / "f", ReadAs::ReadyViews), c.lines) << "ready views of bytes: " << shown;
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
  EXPECT_TRUE(reader->AtEnd());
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
  EXPECT_EQ(ReadBytes(dir / "out"), "one\r\n\r\n" + std::string(100000, 'y') + "\r\n");
}

// Lines made in the writer's room, with more room than they take, between
// written ones, past several buffers' worth, lines about as long as the room
// the buffer keeps past a block, and one longer than a buffer:
// the machine's writer makes them in its buffer, a memory writer aside, and
// both give the same bytes as written lines.
TEST(TextFileTest, LinesMadeInPlaceAreWrittenLikeOthers) {
  std::vector<std::string> lines;
  for (int i = 0; i < 20000; ++i) lines.push_back(i % 7 == 3 ? std::string() : "1 4 0 -8 " + std::to_string(i));
  lines[9000] = std::string(70000, 'r');
  for (int i = 0; i < 60; ++i) lines[12000 + i] = std::string(4070 + i, 'k');
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  const auto write = [&](LineWriter& writer) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i % 5 == 0) {
        writer.WriteLine(lines[i]);
        continue;
      }
      char* room = writer.LineRoom(lines[i].size() + 25);
      std::copy(lines[i].begin(), lines[i].end(), room);
      writer.EndLine(room + lines[i].size());
    }
    writer.Commit();
  };
  TempDir dir;
  write(*RealFileSystem().Create(dir / "out"));
  EXPECT_EQ(ReadBytes(dir / "out"), expected);
  testing::MemoryFileSystem memory;
  write(*memory.Create("out"));
  ASSERT_NE(memory.Find("out"), nullptr);
  EXPECT_EQ(*memory.Find("out"), expected);
}

// A line repeated, after lines that leave the buffer part full: runs that
// fill several buffers, an empty line, none at all, and a line longer than
// a buffer, all the bytes of that many written lines.
TEST(TextFileTest, RepeatedLinesAreWrittenLikeOthers) {
  const std::pair<std::string, std::size_t> runs[] = {{"3001.DAT            2       4       Red", 5000},
                                                      {"", 3},
                                                      {"x", 0},
                                                      {std::string(70000, 'r'), 2},
                                                      {"0 99999.DAT Blue (1)   Mystery Plate   missing", 1},
                                                      {std::string(65533, 'f'), 3},
                                                      {std::string(4094, 's'), 40},
                                                      {std::string(4095, 't'), 20},
                                                      {"4", 40000}};
  std::string expected = "head\r\n";
  for (const auto& [line, count] : runs) {
    for (std::size_t i = 0; i < count; ++i) expected += line + "\r\n";
  }
  TempDir dir;
  auto writer = RealFileSystem().Create(dir / "out");
  writer->WriteLine("head");
  for (const auto& [line, count] : runs) writer->WriteRepeated(line, count);
  writer->Commit();
  EXPECT_EQ(ReadBytes(dir / "out"), expected);
}

// Names in the folder, sorted, for spotting left-over temporaries.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(testing::Utf8(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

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
  EXPECT_EQ(ReadBytes(dir / "out"), "earlier");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"out"});
  {
    auto writer = RealFileSystem().Create(dir / "fresh");
    writer->WriteLine("never");
  }
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"out"});
}

// A link keeps pointing at the file it names, which is created when missing;
// a file's other names (hard links) keep the earlier contents, as a rename
// leaves them, rather than seeing a file rewritten in place.
TEST(TextFileTest, CommitKeepsModesAndLinks) {
  using std::filesystem::perms;
  const auto new_file_mode = testing::NewFileMode();
  if (!new_file_mode) GTEST_SKIP() << "permission bits and symbolic links are not this platform's";
  TempDir dir;
  WriteBytes(dir / "shared.txt", "earlier");
  std::filesystem::permissions(dir / "shared.txt", perms::owner_read | perms::owner_write | perms::group_read);
  std::filesystem::create_symlink("shared.txt", dir / "link.txt");
  std::filesystem::create_symlink("made.txt", dir / "dangling.txt");
  WriteBytes(dir / "hard.txt", "earlier");
  std::filesystem::create_hard_link(dir / "hard.txt", dir / "hard-too.txt");
  for (const char* name : {"link.txt", "shared.txt", "new.txt", "hard.txt", "dangling.txt"}) {
    auto writer = RealFileSystem().Create(dir / name);
    writer->WriteLine(name);
    writer->Commit();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadBytes(dir / "link.txt"), "shared.txt\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.txt"));
  EXPECT_EQ(ReadBytes(dir / "made.txt"), "dangling.txt\r\n");
  EXPECT_EQ(Mode(dir / "shared.txt"), perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(Mode(dir / "new.txt"), *new_file_mode);
  EXPECT_EQ(ReadBytes(dir / "hard.txt"), "hard.txt\r\n");
  EXPECT_EQ(ReadBytes(dir / "hard-too.txt"), "earlier");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"dangling.txt", "hard-too.txt", "hard.txt", "link.txt",
                                                         "made.txt", "new.txt", "shared.txt"}));
}

// Named temporaries carry their process id: a run removes those of its own
// outputs whose process has ended, and no other file.
TEST(TextFileTest, TemporariesOfEndedProcessesAreRemoved) {
  if (!testing::NewFileMode()) GTEST_SKIP() << "temporaries here have no process id in their name";
  TempDir dir;
  const std::vector<std::string> kept = {".x.ldr.quarvel-1-1", ".y.ldr.quarvel-999999999-1",
                                         "x.ldr.quarvel-999999999-1"};
  for (const std::string& name : kept) WriteBytes(dir / name, "kept");
  WriteBytes(dir / ".x.ldr.quarvel-999999999-2", "stale");
  WriteBytes(dir / ".x.ldr.quarvel-999999999-3~", "stale");
  auto writer = RealFileSystem().Create(dir / "x.ldr");
  writer->WriteLine("new");
  writer->Commit();
  std::vector<std::string> expected = kept;
  expected.push_back("x.ldr");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.Path()), expected);
}

// A process that ends between two files of a set leaves a record beside
// them: the next writer in the folder completes the set before it writes,
// and nothing of the stopped run is left. s.inv is new to the folder.
TEST(TextFileTest, ASetStoppedPartWayIsCompletedByTheNextWriterInItsFolder) {
  const std::vector<std::string> set = {"s.ldr", "s.inv", "s.txt"};
  for (std::size_t placed = 0; placed < set.size(); ++placed) {
    TempDir dir;
    WriteBytes(dir / "s.ldr", "earlier");
    WriteBytes(dir / "s.txt", "earlier");
    const std::string reason = testing::StopPlacing(dir.Path().string(), set, placed);
    if (!reason.empty()) GTEST_SKIP() << reason;
    EXPECT_EQ(ReadBytes(dir / "s.txt"), "earlier") << placed;
    auto other = RealFileSystem().Create(dir / "other.txt");
    other->Commit();
    for (const std::string& name : set) EXPECT_EQ(ReadBytes(dir / name), "new\r\n") << name << ", " << placed;
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"other.txt", "s.inv", "s.ldr", "s.txt"})) << placed;
  }
}

// The same on every platform, the stop made by hand: a record of a process
// that is gone, the first file placed with its earlier file kept aside (or
// traded for it), the others still under their private names. When a file
// cannot be put in place (a folder has taken s.inv's place), the set is put
// back instead, the first earlier file too; when neither of a traded pair is
// the new version any more, the record and every file stay as they are.
TEST(TextFileTest, ARecordOfAnEndedProcessIsCompletedOrUndone) {
  enum class Then { Complete, Blocked, Replaced };
  for (const Then then : {Then::Complete, Then::Blocked, Then::Replaced}) {
    TempDir dir;
    WriteBytes(dir / "s.ldr", "earlier");
    WriteBytes(dir / "s.txt", "earlier");
    std::vector<std::unique_ptr<LineWriter>> writers;
    std::vector<CommitStep> steps;
    for (const char* name : {"s.ldr", "s.inv", "s.txt"}) {
      writers.push_back(RealFileSystem().Create(dir / name));
      writers.back()->WriteLine("new");
      name == std::string("s.txt") ? writers.back()->PrepareLast() : writers.back()->Prepare();
      steps.emplace_back();
      ASSERT_TRUE(writers.back()->Step(&steps.back()));
    }
    std::string record;
    ASSERT_EQ(commit_record::Write(steps, &record), 0);
    writers[0]->Place();
    const bool traded = std::filesystem::exists(steps[0].temp);
    if (then == Then::Replaced && !traded) continue;  // nothing traded on this file system
    // What a killed process leaves: its unplaced temporaries stay, each the
    // same file.
    for (std::size_t i = 1; i < steps.size(); ++i) {
      std::filesystem::create_hard_link(steps[i].temp, steps[i].temp + ".kept");
    }
    writers.clear();
    for (std::size_t i = 1; i < steps.size(); ++i) std::filesystem::rename(steps[i].temp + ".kept", steps[i].temp);
    const std::string stopped = dir / ".quarvel-commit-2147483644-1";  // no such process
    std::filesystem::rename(record, stopped);
    ASSERT_EQ(ReadBytes(dir / "s.ldr"), "new\r\n");
    ASSERT_EQ(ReadBytes(dir / "s.txt"), "earlier");
    if (then == Then::Blocked) {
      std::filesystem::create_directory(dir / "s.inv");
      WriteBytes(dir / "s.inv/inside", "");
    }
    if (then == Then::Replaced) {
      // Made before the new version goes, so that it cannot take its number.
      WriteBytes(dir / "another", "another");
      std::filesystem::rename(dir / "another", dir / "s.ldr");
      const std::vector<std::string> before = Names(dir.Path());
      EXPECT_THROW(RealFileSystem().FinishInterruptedCommits(dir.Path().string()), Error);
      EXPECT_EQ(Names(dir.Path()), before);
      EXPECT_EQ(ReadBytes(dir / "s.ldr"), "another");
      EXPECT_EQ(ReadBytes(steps[0].temp), "earlier");
      continue;
    }
    RealFileSystem().FinishInterruptedCommits(dir.Path().string());
    const bool blocked = then == Then::Blocked;
    for (const char* name : {"s.ldr", "s.txt"}) {
      EXPECT_EQ(ReadBytes(dir / name), blocked ? "earlier" : "new\r\n") << name << ", blocked " << blocked;
    }
    if (!blocked) {
      EXPECT_EQ(ReadBytes(dir / "s.inv"), "new\r\n");
    }
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"s.inv", "s.ldr", "s.txt"})) << blocked;
  }
}

// A file not there yet is one file under every spelling of the folders on
// its way, however many of them are not there yet either, and no other.
TEST(TextFileTest, FilesNotThereYetAreKnownByWhereTheyWouldBe) {
  if (!testing::NewFileMode()) GTEST_SKIP() << "no symbolic links here";
  TempDir dir;
  std::filesystem::create_directories(dir / "d/sub");
  std::filesystem::create_directory_symlink(dir / "d", dir / "L");
  WriteBytes(dir / "d/there.ini", "");
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"d/x.ini", "L/x.ini", true},
      {"d/new/deeper/x.ini", "L/new/deeper/x.ini", true},
      {"d/x.ini", "d/sub/../x.ini", true},
      {"d//new/x.ini", "d/new/x.ini", true},
      {"d/new/x.ini", "d/old/x.ini", false},
      {"d/x.ini", "d/y.ini", false},
      {"d/there.ini/x.ini", "d/there.ini", false},
  };
  for (const auto& c : cases) {
    const std::string a = RealFileSystem().Identity(dir / c.a), b = RealFileSystem().Identity(dir / c.b);
    EXPECT_EQ(a == b, c.same) << c.a << " " << c.b;
  }
}

// Names in a folder that folds case meet whatever the case of their letters,
// beyond ASCII too; other names stay apart, and bytes that are no UTF-8
// pass, where names may hold them (Windows reads each as U+FFFD).
TEST(TextFileTest, NamesFoldedAsCaseBlindFoldersCompareThem) {
  const bool windows = std::filesystem::path::preferred_separator == '\\';
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {"Set.LDR", "set.ldr", true},
      {"\xC3\x89"
       "cole.txt",
       "\xC3\xA9"
       "COLE.TXT",
       true},                                                          // École / éCOLE
      {"\xCE\xA3\xCE\x9F\xCE\xA6", "\xCF\x83\xCE\xBF\xCF\x86", true},  // ΣΟΦ / σοφ
      {"a.ldr", "b.ldr", false},
      {"set\xFF.ldr", "SET\xFF.LDR", true},
      {"set\xFF.ldr", "set\xFE.ldr", windows},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(system_files::FoldedCase(c.a) == system_files::FoldedCase(c.b), c.same) << c.a << " " << c.b;
  }
}

// A folder that takes no new file refuses an output even when the file in
// it could be written: replacing it by rewriting in place could leave it
// half written. The error names the folder. Root needs an immutable folder
// to be refused.
TEST(TextFileTest, FolderThatTakesNoNewFileIsRefused) {
  TempDir dir;
  std::filesystem::create_directory(dir / "locked");
  const std::string path = dir / "locked/fav.txt";
  WriteBytes(path, "earlier");
  std::string error = "no error";
  {
    testing::Unwritable lock(dir / "locked");
    if (!lock.Ok()) GTEST_SKIP() << lock.SkipReason();
    try {
      RealFileSystem().Create(path);
    } catch (const InOutError& e) {
      error = MessageWithFile(e, ": ");
    }
  }
  EXPECT_EQ(error, "File access denied: " + dir / "locked");
  EXPECT_EQ(ReadBytes(path), "earlier");
  EXPECT_EQ(Names(dir / "locked"), std::vector<std::string>{"fav.txt"});
}

std::string OpenError(const std::string& path, bool create) {
  try {
    if (create) {
      auto writer = RealFileSystem().Create(path);
      writer->WriteLine("line");
      writer->Close();
    }
    if (!create) RealFileSystem().OpenForReading(path)->Close();
  } catch (const Error& e) {
    EXPECT_EQ(e.File(), path);
    return e.what();
  }
  return "no error";
}

TEST(TextFileTest, FailingFilesRaiseThePlatformTexts) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  EXPECT_EQ(OpenError(dir / "missing.htm", false), "File not found");
  EXPECT_EQ(OpenError(dir / "no-folder/page.htm", false), "Invalid filename");
  EXPECT_EQ(OpenError(dir / "no-folder/out.ldr", true), "Invalid filename");
  EXPECT_EQ(OpenError(dir / "folder", false), "Not a regular file");
  EXPECT_EQ(OpenError(dir / "folder", true), "File access denied");
  EXPECT_EQ(OpenError("", true), "Invalid filename");
}

TEST(TextFileTest, FullDiskIsDiskFull) {
  const auto full = testing::FullDiskPath();
  if (!full) GTEST_SKIP() << "no always-full device on this platform";
  EXPECT_EQ(OpenError(*full, true), "Disk full");
}

// Read-only is read-only for every user, root included, as on Windows.
TEST(TextFileTest, ReadOnlyOutputIsAccessDenied) {
  TempDir dir;
  const std::string path = dir / "ro.txt";
  WriteBytes(path, "x");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_EQ(OpenError(path, true), "File access denied");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  {
    testing::Unwritable read_only(path);
    if (!read_only.Ok()) GTEST_SKIP() << read_only.SkipReason();
    EXPECT_EQ(OpenError(path, true), "File access denied");
  }
  EXPECT_EQ(ReadBytes(path), "x");
}

// Windows refuses a file that another program holds open without sharing,
// with its sharing-violation code, which has no text of its own.
TEST(TextFileTest, FileHeldOpenElsewhereIsASharingViolation) {
  TempDir dir;
  const std::string path = dir / "held.htm";
  WriteBytes(path, "x");
  testing::HeldOpenFile held(path);
  if (!held.SkipReason().empty()) GTEST_SKIP() << held.SkipReason();
  EXPECT_EQ(OpenError(path, false), "I/O error 32");
  EXPECT_EQ(OpenError(path, true), "I/O error 32");
}

// File names are UTF-8 inside the program; any name the file system takes
// must work, also outside the 8-bit code page of the machine.
TEST(TextFileTest, NamesOutsideTheCodePageWork) {
  TempDir dir;
  const std::string name = "\xc3\xa9t\xc3\xa9-\xce\xb4-\xe6\x97\xa5\xe6\x9c\xac.htm";  // été-δ-日本.htm
  const std::string path = dir / name;
  auto writer = RealFileSystem().Create(path);
  writer->WriteLine("line");
  writer->Commit();
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / testing::PathFromUtf8(name)));
  EXPECT_TRUE(RealFileSystem().FileExists(path));
  EXPECT_EQ(ReadAll(path), std::vector<std::string>{"line"});
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name});
}

TEST(TextFileTest, FileExistsIsFalseForFoldersAndEmptyPaths) {
  TempDir dir;
  WriteBytes(dir / "f", "");
  EXPECT_TRUE(RealFileSystem().FileExists(dir / "f"));
  EXPECT_FALSE(RealFileSystem().FileExists(dir.Path().string()));
  EXPECT_FALSE(RealFileSystem().FileExists(""));
  EXPECT_FALSE(RealFileSystem().FileExists(dir / "none"));
}

// A folder's files and folders as the system lists them: a link counts as
// what it points at, a dangling one as neither, and "." and ".." are no
// folders of it.
TEST(TextFileTest, FolderListingsTellFilesFromFolders) {
  TempDir dir;
  WriteBytes(dir / "file.dat", "");
  std::filesystem::create_directory(dir / "s");
  const bool links = testing::NewFileMode().has_value();
  if (links) {
    std::filesystem::create_directory_symlink("s", dir / "48");
    std::filesystem::create_symlink("file.dat", dir / "link.dat");
    std::filesystem::create_symlink("none.dat", dir / "dangling.dat");
  }
  const auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(sorted(RealFileSystem().FileNamesIn(dir.Path().string())),
            links ? Names({"file.dat", "link.dat"}) : Names({"file.dat"}));
  EXPECT_EQ(sorted(RealFileSystem().FolderNamesIn(dir.Path().string())), links ? Names({"48", "s"}) : Names({"s"}));
  EXPECT_TRUE(RealFileSystem().FolderNamesIn(dir / "none").empty());
}

// Off Windows a "\\" is part of a file's name to the file layer; only paths
// from a settings file have it read as a separator first (NativePath).
TEST(TextFileTest, BackslashIsPartOfTheNameUnlessTheSettingsGaveIt) {
  if (std::filesystem::path::preferred_separator == '\\') GTEST_SKIP() << "the platform's own separator here";
  TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  const std::string windows_style = dir.Path().string() + "/sub\\x.txt";
  for (const std::string& path : {windows_style, NativePath(windows_style)}) {
    auto writer = RealFileSystem().Create(path);
    writer->WriteLine(path);
    writer->Commit();
    EXPECT_EQ(ReadAll(path), std::vector<std::string>{path});
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
    names.push_back(entry.path().lexically_relative(dir.Path()).string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"sub", "sub/x.txt", "sub\\x.txt"}));

  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir / "sub");
  EXPECT_EQ(OpenError(NativePath("c:\\ldraw\\apps\\mlcad\\MLC_Favorites.txt"), true), "Invalid filename");
  EXPECT_TRUE(RealFileSystem().FileExists(NativePath("..\\sub\\x.txt")));
  EXPECT_FALSE(RealFileSystem().FileExists("..\\sub\\x.txt"));
  std::filesystem::current_path(cwd);
}

TEST(ErrorsTest, InOutErrorTexts) {
  EXPECT_STREQ(InOutError(4).what(), "Too many open files");
  EXPECT_STREQ(InOutError(100).what(), "Read beyond end of file");
  EXPECT_STREQ(InOutError(106).what(), "Invalid numeric input");
  EXPECT_STREQ(InOutError(32).what(), "I/O error 32");
}

// The program's own texts stand alone; a bare code gets the system's words
// where the system has them (Windows), as one clause within the line.
TEST(ErrorsTest, MessagesNameTheFileAndExplainBareCodes) {
  EXPECT_EQ(MessageWithFile(InOutError(5, "a.htm"), ": "), "File access denied: a.htm");
  EXPECT_EQ(MessageWithFile(IntegerConversionError("x"), ": "), "'x' is not a valid integer value");
  const std::string explanation = SystemErrorExplanation(32);
  if (explanation.empty()) {
    EXPECT_EQ(MessageWithFile(InOutError(32, "a.htm"), ": "), "I/O error 32: a.htm");
  } else {
    EXPECT_EQ(MessageWithFile(InOutError(32, "a.htm"), ": "), "I/O error 32 (" + explanation + "): a.htm");
    EXPECT_EQ(explanation.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(explanation.back(), '.');
  }
}

}  // namespace
}  // namespace quarvel
