// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory files the fuzz targets convert through: they split lines
// exactly as the machine's files do wherever chunks end, and they write all
// or nothing the same way.
#include "support/memory_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/files/errors.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

std::vector<std::string> ReadAll(FileSystem& files, const std::string& path) {
  auto reader = files.OpenForReading(path);
  std::vector<std::string> lines;
  std::string line;
  while (!reader->AtEnd()) {
    reader->ReadLine(&line);
    lines.push_back(line);
  }
  reader->Close();
  return lines;
}

// Every chunk size from one byte up puts a chunk end beside each CR, LF and
// byte 26 of these files.
TEST(MemoryFileSystemTest, SplitsLinesAsRealFilesDoWhereverChunksEnd) {
  const std::vector<std::string> files = {
      "",
      "a\nb\n",
      "a\r\nb\r\n",
      "a\r\nlast",
      "a\rb\r\n",
      "a\nb\rc\r\n",
      "x\r\rab\r\nc\rd\r\n",
      "\rab\r\rc\r\n\nd",
      "end\r",
      "\n\n",
      "\r\r\n\r",
      "a\nb\x1a"
      "c\nd\n",
      "a\n\x1a"
      "more\n",
      "\x1a",
      "ab\x1a",
      std::string("nul\0in\n", 7),
      "long line without end " + std::string(40, 'x'),
  };
  testing::TempDir dir;
  for (const std::string& bytes : files) {
    testing::WriteBytes(dir / "f", bytes);
    const std::vector<std::string> real = ReadAll(RealFileSystem(), dir / "f");
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
      testing::MemoryFileSystem memory;
      memory.SetReadChunk(chunk);
      memory.WriteFile("f", bytes);
      EXPECT_EQ(ReadAll(memory, "f"), real) << "chunk " << chunk << ", bytes: " << bytes;
    }
  }
}

TEST(MemoryFileSystemTest, AWriterReplacesTheFileOnlyAtCommitAndLeavesNoTemporary) {
  testing::MemoryFileSystem files;
  files.AddFolder("out");
  files.WriteFile("out/model.ldr", "earlier\r\n");
  {
    auto writer = files.Create("out/model.ldr");
    writer->WriteLine("dropped");
    writer->Close();
    EXPECT_EQ(files.Contents().size(), 2u);  // the earlier file and a temporary
    EXPECT_EQ(*files.Find("out/model.ldr"), "earlier\r\n");
  }
  EXPECT_EQ(files.Contents(), (std::map<std::string, std::string>{{"out/model.ldr", "earlier\r\n"}}));
  auto writer = files.Create("out/model.ldr");
  writer->WriteLine("new");
  writer->Commit();
  EXPECT_EQ(files.Contents(), (std::map<std::string, std::string>{{"out/model.ldr", "new\r\n"}}));
}

TEST(MemoryFileSystemTest, FailsLikeTheMachinesFiles) {
  testing::MemoryFileSystem files;
  files.AddFolder("out");
  files.WriteFile("out/locked.txt", "x");
  files.SetReadOnly("out/locked.txt", true);
  files.SetFileSizeLimit(8);
  const auto code = [&](auto operation) {
    try {
      operation();
    } catch (const InOutError& e) {
      return e.Code();
    }
    return 0;
  };
  EXPECT_EQ(code([&] { files.OpenForReading("out/none.htm"); }), io_code::kFileNotFound);
  EXPECT_EQ(code([&] { files.OpenForReading("nofolder/page.htm"); }), io_code::kInvalidFilename);
  EXPECT_EQ(code([&] { files.Create("nofolder/model.ldr"); }), io_code::kInvalidFilename);
  EXPECT_EQ(code([&] { files.Create("out"); }), io_code::kAccessDenied);
  EXPECT_EQ(code([&] { files.Create("out/locked.txt"); }), io_code::kAccessDenied);
  auto writer = files.Create("out/full.txt");
  EXPECT_EQ(code([&] { writer->WriteLine("123456"); }), 0);
  EXPECT_EQ(code([&] { writer->WriteLine("7"); }), io_code::kDiskFull);
  EXPECT_EQ(files.FileNamesIn("out").size(), 2u);  // locked.txt and the temporary

  // Wrapped in the fault-injecting file system, the failing operation names
  // its file.
  testing::FaultyFileSystem faulty(2, io_code::kDiskFull, files);
  auto second = faulty.Create("out/other.txt");
  EXPECT_EQ(code([&] { second->WriteLine("a"); }), io_code::kDiskFull);
  EXPECT_EQ(faulty.FailedPath(), "out/other.txt");
}

}  // namespace
}  // namespace quarvel
