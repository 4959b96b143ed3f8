// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: UTF-8 names go to the system as they are, errno
// values are read as the codes the program's error table knows, and an output
// is replaced by renaming a private temporary over it.
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <wctype.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cwctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "convert/files/temporary_names_posix.h"

#include "convert/files/errors.h"
#include "convert/files/system_files.h"

namespace quarvel::system_files {
namespace {

// The code of a device that fails to read or write.
constexpr int kReadFault = 30;

// File system types that linux/magic.h lacks.
constexpr unsigned long kExfatMagic = 0x2011BAB0;
constexpr unsigned long kZfsMagic = 0x2FC12FC1;

// Whether files in folder may trade names: local file systems that can,
// whose file numbers stay as they are, so that a record can tell the two
// files apart by them (a FUSE file system may number a file anew). Asked
// once per folder (as spelt) and run.
bool TradesNames(const std::string& folder) {
  static std::mutex mutex;
  static std::map<std::string, bool> known;
  std::lock_guard lock(mutex);
  if (const auto found = known.find(folder); found != known.end()) return found->second;
  struct statfs facts;
  bool trades = false;
  if (::statfs(folder.empty() ? "." : folder.c_str(), &facts) == 0) {
    switch (static_cast<unsigned long>(facts.f_type)) {
      case EXT4_SUPER_MAGIC:
      case XFS_SUPER_MAGIC:
      case BTRFS_SUPER_MAGIC:
      case F2FS_SUPER_MAGIC:
      case TMPFS_MAGIC: trades = true; break;
      default: break;
    }
  }
  return known[folder] = trades;
}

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

namespace {

std::string IdentityOf(const struct stat& facts) {
  return "file " + std::to_string(facts.st_dev) + ":" + std::to_string(facts.st_ino);
}

}  // namespace

std::string FileIdentity(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return {};
  return IdentityOf(facts);
}

PathKind KindOf(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return PathKind::Missing;
  if (S_ISREG(facts.st_mode)) return PathKind::Regular;
  return S_ISDIR(facts.st_mode) ? PathKind::Folder : PathKind::Other;
}

File OpenRegular(const std::string& path, bool* not_regular) {
  *not_regular = false;
  errno = 0;
  if (path.empty()) {
    errno = ENOENT;
    return {};
  }
  // Without O_NONBLOCK a pipe would keep the open waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat facts;
  if (::fstat(fd, &facts) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return {};
  }
  if (!S_ISREG(facts.st_mode)) {
    ::close(fd);
    *not_regular = true;
    return {};
  }
  // O_NONBLOCK changes nothing for a regular file: it may stay.
  return {fd};
}

int ReadSome(File file, char* data, std::size_t capacity, std::size_t* got) {
  *got = 0;
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(file.handle), data, capacity);
    if (n >= 0) {
      *got = static_cast<std::size_t>(n);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int WriteAll(File file, const char* data, std::size_t size, std::size_t* put) {
  *put = 0;
  while (*put < size) {
    const ssize_t n = ::write(static_cast<int>(file.handle), data + *put, size - *put);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that takes nothing and says nothing: the disk is full.
    if (n == 0) return ENOSPC;
    *put += static_cast<std::size_t>(n);
  }
  return 0;
}

// Linux frees the descriptor even when close fails: it is never closed twice.
int CloseFile(File file) { return ::close(static_cast<int>(file.handle)) == 0 ? 0 : errno; }

// Whether the system would follow the link, whose facts are given, in the
// folder of the path link: as fs.protected_symlinks rules, which root obeys
// too.
bool SystemFollows(const std::string& link, const struct statx& facts) {
  static const uid_t kMe = ::geteuid();
  if (facts.stx_uid == kMe) return true;
  struct stat folder;
  const std::string dir = temporary_names::FolderOf(link);
  if (::stat(dir.empty() ? "." : dir.c_str(), &folder) != 0) return true;  // the open fails by itself then
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || folder.st_uid == facts.stx_uid;
}

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->pw_name;
  return "user " + std::to_string(uid);
}

int CheckTarget(std::string* path, TargetFacts* facts) {
  *facts = {};
  constexpr unsigned kWanted = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID;
  struct statx found;
  // Most outputs are no links: one look answers both questions then. The
  // links are followed one by one, so that each is judged as the system
  // judges it, and a dangling one still names the file it would create.
  for (int hops = 0;; ++hops) {
    if (::statx(AT_FDCWD, path->c_str(), AT_SYMLINK_NOFOLLOW, kWanted, &found) != 0) {
      return errno == ENOENT ? 0 : errno;
    }
    if (!S_ISLNK(found.stx_mode)) break;
    if (hops == 40) return ELOOP;
    if (!SystemFollows(*path, found)) {
      facts->refused_link = *path;
      facts->link_owner = UserName(found.stx_uid);
      return 0;
    }
    char next[PATH_MAX];
    const ssize_t n = ::readlink(path->c_str(), next, sizeof next - 1);
    if (n <= 0) return errno;
    const std::string hop(next, static_cast<std::size_t>(n));
    *path = hop.front() == '/' ? hop : temporary_names::FolderOf(*path) + hop;
  }
  const std::string& target = *path;
  facts->exists = true;
  facts->mode = found.stx_mode & 07777;
  facts->owner = found.stx_uid;
  facts->group = found.stx_gid;
  if (S_ISDIR(found.stx_mode)) return EISDIR;
  if (S_ISBLK(found.stx_mode)) {
    facts->block_device = true;
    return 0;
  }
  if (!S_ISREG(found.stx_mode)) {
    facts->in_place = true;
    return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
  }
  // Read-only means read-only for root too, as on Windows.
  if ((found.stx_mode & 0222) == 0) return EACCES;
  if ((found.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (found.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
    return EBUSY;  // a file mounted over another cannot be renamed over
  }
  // A file kept from any change refuses everyone, root too.
  constexpr std::uint64_t kKept = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
  if ((found.stx_attributes_mask & found.stx_attributes & kKept) != 0) return EPERM;
  static const uid_t kMe = ::geteuid();
  // The look already made answers for the owner: its write bit, or for
  // root any write bit at all (a read-only disk shows when the temporary
  // is made). Anyone else asks the system, which knows the groups and
  // access lists.
  if (found.stx_uid == kMe) {
    if (kMe != 0 && (found.stx_mode & S_IWUSR) == 0) return EACCES;
  } else if (::access(target.c_str(), W_OK) != 0) {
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

File OpenInPlace(const std::string& path, bool* no_reader) {
  *no_reader = false;
  errno = 0;
  // Without O_NONBLOCK a pipe would keep the open waiting for a reader.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *no_reader = errno == ENXIO;
    return {};
  }
  // Writing waits for the reader again, as it should.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return {};
  }
  return {fd};
}

int CreateTemporary(const std::string& target, const TargetFacts& facts, TempFile* temp) {
  const mode_t mode = facts.exists ? facts.mode : 0666;
  int fd = temporary_names::OpenNameless(target, mode);
  std::string name;
  if (fd < 0 && errno == EOPNOTSUPP) fd = temporary_names::OpenNamed(target, mode, &name);
  if (fd < 0) {
    // As the write check would have said of the file itself.
    temp->target_refused = facts.exists && errno == EROFS;
    return errno;
  }
  if (facts.exists) {
    temp->attributes_lost = !temporary_names::TakeOverAttributes(fd, target, facts.mode, facts.owner, facts.group);
  }
  temp->file = {fd};
  temp->name = std::move(name);
  return 0;
}

int NameTemporary(TempFile& temp, const std::string& target) {
  const int fd = static_cast<int>(temp.file.handle);
  if (temp.name.empty()) {
    if (const int error = temporary_names::LinkNameless(fd, target, &temp.name)) return error;
  }
  if (!temp.for_trade || !TradesNames(temporary_names::FolderOf(target))) return 0;
  // A trade of names, unlike a rename over the earlier file, does not make
  // ext4 start writing the new file, which a crash would then find empty.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  struct stat facts;
  if (::fstat(fd, &facts) == 0) temp.identity = IdentityOf(facts);
  return 0;
}

int SyncFile(File file) { return ::fdatasync(static_cast<int>(file.handle)) == 0 ? 0 : errno; }

int ReplaceKeeping(const std::string& temp, const std::string& target, Kept* kept, std::string* kept_name,
                   bool may_trade, bool earlier_seen) {
  *kept = Kept::Aside;
  // One step where the system trades names: the earlier file keeps the
  // temporary's name, which stays this process's to remove.
  if (may_trade && ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    *kept_name = temp;
    return 0;
  }
  if (may_trade && errno == ENOENT) {
    *kept = Kept::Nothing;
    kept_name->clear();
    if (::rename(temp.c_str(), target.c_str()) != 0) return errno;
    temporary_names::Forget(temp);
    return 0;
  }
  if (!earlier_seen && ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    *kept = Kept::Nothing;
    kept_name->clear();
    temporary_names::Forget(temp);
    return 0;
  }
  *kept_name = temporary_names::KeptNameFor(temp);
  // A second name keeps the earlier file while the target never goes
  // missing; without hard links (FAT, exFAT) it moves aside instead.
  bool moved = false;
  if (::link(target.c_str(), kept_name->c_str()) != 0) {
    if (errno != ENOENT && errno != EEXIST && ::rename(target.c_str(), kept_name->c_str()) == 0) {
      moved = true;
    } else {
      const int error = errno;
      temporary_names::Forget(*kept_name);
      kept_name->clear();
      *kept = Kept::Nothing;
      if (error != ENOENT) return error;
    }
  }
  if (::rename(temp.c_str(), target.c_str()) == 0) {
    temporary_names::Forget(temp);
    return 0;
  }
  const int error = errno;
  if (*kept == Kept::Aside) {
    if (moved)
      ::rename(kept_name->c_str(), target.c_str());
    else
      ::unlink(kept_name->c_str());
    temporary_names::Forget(*kept_name);
  }
  *kept = Kept::Nothing;
  kept_name->clear();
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
      // Over a second name of the same file rename does nothing.
      if (::rename(kept_name.c_str(), target.c_str()) == 0) RemoveQuietly(kept_name);
      break;
    case Kept::Lost: break;
  }
}

bool Exists(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0; }

std::vector<std::string> OwnNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    if (temporary_names::IsOwnName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

void NoteOwnNames(const std::string& folder, const std::vector<std::string>& names) {
  temporary_names::NoteNames(folder, names);
}

int WriteNewFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return errno;
  const ssize_t put = ::write(fd, bytes.data(), bytes.size());
  int error = put < 0 ? errno : static_cast<std::size_t>(put) != bytes.size() ? ENOSPC : 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(path.c_str());
  return error;
}

bool FoldsCase(const std::string& folder) {
  const std::string dir = folder.empty() ? "." : folder;
  struct statfs facts;
  if (::statfs(dir.c_str(), &facts) != 0) return false;
  switch (static_cast<unsigned long>(facts.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case kExfatMagic: return true;
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case kZfsMagic: return false;  // no folder of theirs folds case
    case EXT4_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC: {
      // Folders that fold case carry a flag there.
      const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) return false;
      int flags = 0;
      const bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
      ::close(fd);
      return folds;
    }
    default: break;
  }
  // Anything else (FUSE, a network share, NTFS) shows it: a new name is
  // found again spelt in the other case. The probe is a temporary like any
  // other, so an interrupt removes it and a later probe in the folder
  // removes one that a killed process left.
  const std::string stem = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::string probe;
  const int fd = temporary_names::OpenNamed(stem + "case-probe", 0600, &probe);
  if (fd < 0) return false;  // nothing is written there either
  ::close(fd);
  std::string upper = probe;
  for (std::size_t i = stem.size(); i < upper.size(); ++i) {
    const char c = upper[i];
    upper[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  const bool folds = ::faccessat(AT_FDCWD, upper.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  ::unlink(probe.c_str());
  temporary_names::Forget(probe);
  return folds;
}

std::string FoldedCase(const std::string& text) {
  static const locale_t kUnicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    char32_t c = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    bool whole = n > 0 && n <= text.size() - i && lead < 0xF5;
    for (std::size_t k = 1; whole && k < n; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!whole || kUnicode == static_cast<locale_t>(nullptr)) {
      // Not UTF-8 (or no Unicode tables): ASCII letters alone.
      const char b = text[i++];
      folded += b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b;
      continue;
    }
    i += n;
    // Lower of upper, so that letters with two lower forms meet.
    const auto one = static_cast<char32_t>(::towlower_l(::towupper_l(static_cast<wint_t>(c), kUnicode), kUnicode));
    if (one < 0x80) {
      folded += static_cast<char>(one);
    } else if (one < 0x800) {
      folded += static_cast<char>(0xC0 | (one >> 6));
      folded += static_cast<char>(0x80 | (one & 0x3F));
    } else if (one < 0x10000) {
      folded += static_cast<char>(0xE0 | (one >> 12));
      folded += static_cast<char>(0x80 | ((one >> 6) & 0x3F));
      folded += static_cast<char>(0x80 | (one & 0x3F));
    } else {
      folded += static_cast<char>(0xF0 | (one >> 18));
      folded += static_cast<char>(0x80 | ((one >> 12) & 0x3F));
      folded += static_cast<char>(0x80 | ((one >> 6) & 0x3F));
      folded += static_cast<char>(0x80 | (one & 0x3F));
    }
  }
  return folded;
}

// Asked once per set written: kept, and asked again in a forked child.
unsigned long ProcessId() {
  static std::atomic<pid_t> known{0};
  static const int kForget = ::pthread_atfork(nullptr, nullptr, [] { known.store(0); });
  (void)kForget;
  pid_t pid = known.load();
  if (pid == 0) known.store(pid = ::getpid());
  return static_cast<unsigned long>(pid);
}

bool ProcessEnded(unsigned long pid) {
  return pid > 0 && pid <= static_cast<unsigned long>(INT_MAX) && pid != ProcessId() &&
         ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void BeginReplacing() { temporary_names::BeginReplacing(); }

void EndReplacing() { temporary_names::EndReplacing(); }

void RemoveTemporariesOnInterrupt() { temporary_names::RemoveOnInterrupt(); }

void RemoveQuietly(const std::string& path) {
  ::unlink(path.c_str());
  temporary_names::Forget(path);
}

}  // namespace quarvel::system_files
