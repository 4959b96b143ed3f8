// SPDX-License-Identifier: GPL-3.0-or-later
// Outputs on POSIX beyond plain files: symbolic links judged as the kernel
// judges them, devices and pipes, and extended attributes of any size.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "convert/files/errors.h"
#include "convert/files/text_file.h"
#include "support/file_conditions.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr uid_t kOther = 65534;  // nobody

// Sets or clears inode flags (FS_IMMUTABLE_FL, FS_APPEND_FL); false where
// the file system or the user may not.
bool SetFileFlags(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return set;
}

// Writes "model" through dir/shared/set.ldr, a link to dir/victim; the
// error kind, or nothing when it was written.
std::optional<ErrorKind> WriteThrough(const std::string& link) {
  try {
    auto writer = RealFileSystem().Create(link);
    writer->WriteLine("model");
    writer->Commit();
    return std::nullopt;
  } catch (const Error& e) {
    return e.Kind();
  }
}

// Root converting, "nobody" planting links: the link is followed when it is
// root's, when its folder is not sticky and writable by all, or when the
// link's owner owns the folder; else the output is refused and the file the
// link names keeps its bytes.
TEST(OutputTargetsTest, SymbolicLinksAreFollowedOnlyWhereTheSystemWouldFollowThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to another user";
  struct Case {
    mode_t folder_mode;
    uid_t folder_owner, link_owner;
    bool followed;
  };
  const Case cases[] = {
      {01777, 0, kOther, false}, {01777, kOther, kOther, true}, {01777, 0, 0, true},
      {00777, 0, kOther, true},  {01775, 0, kOther, true},      {01770, kOther, 0, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string folder = dir / "shared";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
    WriteBytes(dir / "victim", "secret");
    const std::string link = folder + "/set.ldr";
    std::filesystem::create_symlink(dir / "victim", link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, 0), 0);
    const auto failure = WriteThrough(link);
    const std::string label =
        std::to_string(c.folder_mode) + " " + std::to_string(c.folder_owner) + " " + std::to_string(c.link_owner);
    if (c.followed) {
      EXPECT_FALSE(failure) << label;
      EXPECT_EQ(ReadBytes(dir / "victim"), "model\r\n") << label;
    } else {
      EXPECT_EQ(failure, ErrorKind::ForeignLink) << label;
      EXPECT_EQ(ReadBytes(dir / "victim"), "secret") << label;
    }
  }
  TempDir dir;
  std::filesystem::create_directory(dir / "shared");
  ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
  std::filesystem::create_symlink(dir / "victim", dir / "shared/set.ldr");
  ASSERT_EQ(::lchown((dir / "shared/set.ldr").c_str(), kOther, 0), 0);
  try {
    RealFileSystem().Create(dir / "shared/set.ldr");
    ADD_FAILURE() << "a foreign link was followed";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Not followed: a symbolic link of another user (nobody) in a folder that everyone may write to");
    EXPECT_EQ(e.File(), dir / "shared/set.ldr");
  }
}

// A character device is written in place, a pipe nobody reads is refused at
// once instead of waiting, one that is read gets the lines, and a block
// device is never written.
TEST(OutputTargetsTest, DevicesAndPipes) {
  EXPECT_FALSE(WriteThrough("/dev/null"));
  TempDir dir;
  const std::string pipe = dir / "set.ldr";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(WriteThrough(pipe), ErrorKind::PipeWithoutReader);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(WriteThrough(pipe));
  char got[16] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 7);
  EXPECT_EQ(std::string(got), "model\r\n");
  ::close(reader);
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a block device node";
  const std::string disk = dir / "disk.ldr";
  ASSERT_EQ(::mknod(disk.c_str(), S_IFBLK | 0600, makedev(7, 250)), 0);
  EXPECT_EQ(WriteThrough(disk), ErrorKind::BlockDevice);
}

// Whether an existing output may be replaced, told before anything is
// written: a file kept from change refuses everyone, root too; the owner's
// write bit answers for the owner; root replaces any file with a write bit,
// another user's too. A refusal names the file and leaves it as it was.
TEST(OutputTargetsTest, WhoMayReplaceAnExistingOutput) {
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* name;
    mode_t mode;
    int flags;
    uid_t owner;  // 0: the user converting
    bool replaced;
  };
  const Case cases[] = {
      {"plain.ldr", 0644, 0, 0, true},
      {"others-bit.ldr", 0002, 0, 0, root},
      {"group-bit.ldr", 0020, 0, 0, root},
      {"immutable.ldr", 0644, FS_IMMUTABLE_FL, 0, false},
      {"append-only.ldr", 0644, FS_APPEND_FL, 0, false},
      {"nobodys.ldr", 0600, 0, kOther, true},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.name;
    WriteBytes(path, "earlier");
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if ((c.flags != 0 || c.owner != 0) && !root) continue;  // root's to set up
    if (c.owner != 0) {
      ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
    }
    if (c.flags != 0 && !SetFileFlags(path, c.flags)) continue;  // no such flags here
    std::string error = "no error";
    try {
      auto writer = RealFileSystem().Create(path);
      writer->WriteLine("model");
      writer->Commit();
    } catch (const InOutError& e) {
      error = MessageWithFile(e, ": ");
    }
    if (c.flags != 0) SetFileFlags(path, 0);
    EXPECT_EQ(error, c.replaced ? "no error" : "File access denied: " + path);
    EXPECT_EQ(ReadBytes(path), c.replaced ? "model\r\n" : "earlier");
  }
}

// More than 4 KiB of attribute names, and a value of 60 KiB, all kept. The
// folder is in /dev/shm, whose tmpfs takes that many user attributes where
// ext4 takes no more than a block.
TEST(OutputTargetsTest, ExtendedAttributesOfAnySizeAreKept) {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  if (!std::filesystem::is_directory(shm, ec)) GTEST_SKIP() << "no /dev/shm here";
  const std::filesystem::path dir = shm / ("quarvel-xattr-" + std::to_string(::getpid()));
  std::filesystem::create_directory(dir);
  const std::string file = dir / "set.ldr";
  WriteBytes(file, "earlier");
  const std::string big(60 * 1024, 'v');
  std::vector<std::string> names;
  for (int i = 0; i < 50; ++i) names.push_back("user." + std::string(100, 'n') + std::to_string(i));
  bool settable = ::setxattr(file.c_str(), "user.big", big.data(), big.size(), 0) == 0;
  for (const std::string& name : names) settable = settable && ::setxattr(file.c_str(), name.c_str(), "x", 1, 0) == 0;
  if (!settable) {
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "/dev/shm takes no such user attributes here";
  }
  auto writer = RealFileSystem().Create(file);
  writer->WriteLine("new");
  writer->Commit();
  EXPECT_EQ(ReadBytes(file), "new\r\n");
  std::string value(big.size() + 1, '\0');
  EXPECT_EQ(::getxattr(file.c_str(), "user.big", value.data(), value.size()), static_cast<ssize_t>(big.size()));
  EXPECT_EQ(value.substr(0, big.size()), big);
  for (const std::string& name : names) EXPECT_EQ(::getxattr(file.c_str(), name.c_str(), nullptr, 0), 1) << name;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quarvel
