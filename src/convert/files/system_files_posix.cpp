// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: UTF-8 names go to the system as they are, errno
// values are read as the codes the program's error table knows, and an output
// is replaced by renaming a private temporary over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "convert/files/temporary_names_posix.h"

#include "convert/files/errors.h"
#include "convert/files/system_files.h"

namespace quarvel::system_files {
namespace {

// The code of a device that fails to read or write.
constexpr int kReadFault = 30;

bool FolderOfPathExists(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return true;  // the current folder
  std::error_code ec;
  return std::filesystem::is_directory(path.substr(0, slash + 1), ec);
}

}  // namespace

void ClearError() { errno = 0; }

int LastError() { return errno; }

int InOutCode(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
      // Windows tells a missing file from a missing folder; so do we.
      return !path.empty() && FolderOfPathExists(path) ? io_code::kFileNotFound : io_code::kInvalidFilename;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return io_code::kInvalidFilename;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return io_code::kAccessDenied;
    case EIO:
      // Its errno number would read as "File access denied".
      return kReadFault;
    case EMFILE:
    case ENFILE: return io_code::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return io_code::kDiskFull;
    default: return error;
  }
}

std::FILE* Open(const std::string& path, const char* mode) {
  errno = 0;
  if (path.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  return std::fopen(path.c_str(), mode);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool IsFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::string FileIdentity(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return {};
  return "file " + std::to_string(facts.st_dev) + ":" + std::to_string(facts.st_ino);
}

PathKind KindOf(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return PathKind::Missing;
  if (S_ISREG(facts.st_mode)) return PathKind::Regular;
  return S_ISDIR(facts.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::FILE* OpenRegular(const std::string& path, bool* not_regular) {
  *not_regular = false;
  errno = 0;
  if (path.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  // Without O_NONBLOCK a pipe would keep the open waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat facts;
  if (::fstat(fd, &facts) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return nullptr;
  }
  if (!S_ISREG(facts.st_mode)) {
    ::close(fd);
    *not_regular = true;
    return nullptr;
  }
  // O_NONBLOCK changes nothing for a regular file: it may stay.
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) ::close(fd);
  return file;
}

std::string LinkTarget(const std::string& path) {
  // Follows the links one by one, so that a dangling one still names the
  // file it would create.
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat facts;
    if (::lstat(current.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
    if (n <= 0) return current;
    const std::string next(target, static_cast<std::size_t>(n));
    current = next.front() == '/' ? next : temporary_names::FolderOf(current) + next;
  }
  return current;
}

int CheckTarget(std::string* path, TargetFacts* facts) {
  *facts = {};
  constexpr unsigned kWanted = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID;
  struct statx found;
  // Most outputs are no links: one look answers both questions then.
  if (::statx(AT_FDCWD, path->c_str(), AT_SYMLINK_NOFOLLOW, kWanted, &found) != 0) {
    return errno == ENOENT ? 0 : errno;
  }
  if (S_ISLNK(found.stx_mode)) {
    *path = LinkTarget(*path);
    if (::statx(AT_FDCWD, path->c_str(), 0, kWanted, &found) != 0) return errno == ENOENT ? 0 : errno;
  }
  const std::string& target = *path;
  facts->exists = true;
  facts->mode = found.stx_mode & 07777;
  facts->owner = found.stx_uid;
  facts->group = found.stx_gid;
  if (S_ISDIR(found.stx_mode)) return EISDIR;
  if (!S_ISREG(found.stx_mode)) {
    facts->in_place = true;
    return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
  }
  // Read-only means read-only for root too, as on Windows.
  if ((found.stx_mode & 0222) == 0) return EACCES;
  if ((found.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (found.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
    return EBUSY;  // a file mounted over another cannot be renamed over
  }
  static const uid_t kMe = ::geteuid();
  // The owner's write bit answers for the owner; anyone else, root too,
  // asks the system, which also knows a file kept from any change.
  if ((kMe == 0 || found.stx_uid != kMe || (found.stx_mode & S_IWUSR) == 0) && ::access(target.c_str(), W_OK) != 0) {
    return errno;
  }
  if (found.stx_uid != kMe && kMe != 0) {
    // In a shared folder with the sticky bit only the file's owner or the
    // folder's may replace it.
    struct stat folder;
    const std::string dir = temporary_names::FolderOf(target);
    if (::stat(dir.empty() ? "." : dir.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
        folder.st_uid != kMe) {
      return EPERM;
    }
  }
  return 0;
}

int CreateTemporary(const std::string& target, const TargetFacts& facts, TempFile* temp) {
  const mode_t mode = facts.exists ? facts.mode : 0666;
  int fd = temporary_names::OpenNameless(target, mode);
  std::string name;
  if (fd < 0 && errno == EOPNOTSUPP) fd = temporary_names::OpenNamed(target, mode, &name);
  if (fd < 0) return errno;
  if (facts.exists) temporary_names::TakeOverAttributes(fd, target, facts.mode, facts.owner, facts.group);
  temp->file = ::fdopen(fd, "wb");
  if (temp->file == nullptr) {
    const int error = errno;
    ::close(fd);
    if (!name.empty()) RemoveQuietly(name);
    return error;
  }
  temp->name = std::move(name);
  return 0;
}

int NameTemporary(TempFile& temp, const std::string& target) {
  if (!temp.name.empty()) return 0;
  return temporary_names::LinkNameless(::fileno(temp.file), target, &temp.name);
}

int SyncFile(std::FILE* file) { return ::fdatasync(::fileno(file)) == 0 ? 0 : errno; }

int ReplaceKeeping(const std::string& temp, const std::string& target, Kept* kept, std::string* kept_name) {
  *kept = Kept::Aside;
  *kept_name = temp;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return 0;
  if (errno == ENOENT) {
    *kept = Kept::Nothing;
    kept_name->clear();
    temporary_names::Forget(temp);
    return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // No exchange on this file system: the earlier file keeps a second name
  // for as long as it may be needed.
  *kept_name = temporary_names::KeptNameFor(temp);
  if (::link(target.c_str(), kept_name->c_str()) != 0) {
    *kept = Kept::Lost;
    kept_name->clear();
  }
  if (::rename(temp.c_str(), target.c_str()) == 0) {
    temporary_names::Forget(temp);
    return 0;
  }
  const int error = errno;
  if (*kept == Kept::Aside) ::unlink(kept_name->c_str());
  return error;
}

int ReplaceWith(const std::string& temp, const std::string& target) {
  if (::rename(temp.c_str(), target.c_str()) != 0) return errno;
  temporary_names::Forget(temp);
  return 0;
}

void PutBack(Kept kept, const std::string& kept_name, const std::string& target) {
  switch (kept) {
    case Kept::Nothing: ::unlink(target.c_str()); break;
    case Kept::Aside:
      if (::renameat2(AT_FDCWD, kept_name.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        RemoveQuietly(kept_name);
      } else if (::rename(kept_name.c_str(), target.c_str()) == 0) {
        temporary_names::Forget(kept_name);
      }
      break;
    case Kept::Lost: break;
  }
}

void BeginReplacing() { temporary_names::BeginReplacing(); }

void EndReplacing() { temporary_names::EndReplacing(); }

void RemoveTemporariesOnInterrupt() { temporary_names::RemoveOnInterrupt(); }

void RemoveQuietly(const std::string& path) {
  ::unlink(path.c_str());
  temporary_names::Forget(path);
}

}  // namespace quarvel::system_files
