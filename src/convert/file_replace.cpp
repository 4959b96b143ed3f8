// The platform calls behind replacing an output whole, POSIX and Windows side
// by side, each call in a function of its own.
#include "file_replace.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace quarvel::file_replace {
namespace {

// Room for ".", ".XXXXXX" and the name within the usual 255-byte name limit.
constexpr std::size_t kLongestNamePart = 200;

#ifdef _WIN32
constexpr const char* kSeparators = "\\/";
#else
// A backslash is an ordinary character in a POSIX file name, so only "/" splits here.
constexpr const char* kSeparators = "/";
#endif

// Keeps the trailing separator so that a name can be appended directly: "out/a.ldr" gives "out/",
// and a bare "a.ldr" gives an empty string.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a folder the temporary goes beside the target, because a rename cannot cross file
// systems. For "out/a.ldr" the result is "out/.a.ldr.", and with folder "tmp" it is "tmp/.a.ldr.";
// CreateTemporary adds the six characters that make it unique.
std::string TemporaryPattern(const std::string& target, const std::string& folder) {
  std::string dir = folder.empty() ? FolderOf(target) : folder;
  if (!dir.empty() && dir.find_last_of(kSeparators) != dir.size() - 1) dir += '/';
  return dir + "." + NameOf(target).substr(0, kLongestNamePart) + ".";
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
  // MultiByteToWideChar fails on a length of zero, so empty text is answered before it.
  if (utf8.empty()) return {};
  // This call only measures. With an explicit length the count leaves out a terminating null,
  // which std::wstring supplies itself.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
  return wide;
}

// Call it straight after the failed call, before another API call changes the last error.
int ErrnoFromLastError() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_INVALID_NAME: return EINVAL;
    default: return EIO;
  }
}
#endif

}  // namespace

#ifdef _WIN32

// Any failed query counts as Missing, whatever the reason.
PathKind KindOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::Regular;
}

std::string LinkTarget(const std::string& path) { return path; }

bool HasOtherNames(const std::string&) { return false; }

int ProbeWritable(const std::string& path) {
  // Neither creates nor truncates, so probing leaves an existing file's content alone.
  const int fd = _wopen(Wide(path).c_str(), _O_WRONLY | _O_BINARY);
  if (fd < 0) return errno;
  _close(fd);
  return 0;
}

int CreateTemporary(const std::string& target, const std::string& folder, std::string* temp_path,
                    std::FILE** file) {
  const std::string pattern = TemporaryPattern(target, folder);
  std::random_device random;
  // Only a name already in use leads to another try; other errors return at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern;
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    int fd = -1;
    // _O_EXCL refuses an existing file instead of opening it, and _O_NOINHERIT keeps the
    // descriptor from child processes.
    const errno_t error = _wsopen_s(&fd, Wide(name).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                                    _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error == EEXIST) continue;
    if (error != 0) return error;
    *file = _fdopen(fd, "wb");
    *temp_path = name;
    return 0;
  }
  return EEXIST;
}

// A read-only target is refused before this point, so nothing to carry over.
void TakeOverPermissions(std::FILE*, const std::string&) {}

int ReplaceWith(const std::string& temp, const std::string& target) {
  // Without MOVEFILE_REPLACE_EXISTING the move would fail whenever the target exists.
  if (MoveFileExW(Wide(temp).c_str(), Wide(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  return ErrnoFromLastError();
}

void RemoveQuietly(const std::string& path) { _wremove(Wide(path).c_str()); }

#else

PathKind KindOf(const std::string& path) {
  struct stat facts;
  // stat follows links: a link to a regular file is Regular, and a dangling one is Missing.
  if (::stat(path.c_str(), &facts) != 0) return PathKind::Missing;
  if (S_ISREG(facts.st_mode)) return PathKind::Regular;
  return S_ISDIR(facts.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::string LinkTarget(const std::string& path) {
  struct stat facts;
  // lstat looks at the link itself. A rename onto a link would replace the link, so callers need
  // the file behind it; a link that cannot be resolved comes back as given.
  if (::lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool HasOtherNames(const std::string& path) {
  struct stat facts;
  // After a rename the other hard links would still name the old content.
  return ::stat(path.c_str(), &facts) == 0 && facts.st_nlink > 1;
}

int ProbeWritable(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int CreateTemporary(const std::string& target, const std::string& folder, std::string* temp_path,
                    std::FILE** file) {
  std::string name = TemporaryPattern(target, folder) + "XXXXXX";
  // mkstemp replaces the X's in name itself and creates the file for its owner alone.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  *file = ::fdopen(fd, "wb");
  if (*file == nullptr) {
    // Saved first, since close and unlink may change errno.
    const int error = errno;
    ::close(fd);
    ::unlink(name.c_str());
    return error;
  }
  *temp_path = name;
  return 0;
}

// Works on the open temporary, before it is renamed. An existing target passes on its owner, where
// allowed, and its mode; a new one gets the usual creation mode, so a umask of 022 gives 0666 &
// ~022 = 0644.
void TakeOverPermissions(std::FILE* file, const std::string& target) {
  const int fd = ::fileno(file);
  struct stat facts;
  if (::stat(target.c_str(), &facts) == 0) {
    // Changing the owner clears set-id bits, so the mode goes second.
    if (::fchown(fd, facts.st_uid, facts.st_gid) != 0) {
      // Not ours to give away: the file becomes the writer's, as a new one.
    }
    ::fchmod(fd, facts.st_mode & 07777);
    return;
  }
  // umask can only be read by setting it, which pages converted side by side
  // must not see half done: read it once, as the first file is made.
  static const mode_t mask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }();
  ::fchmod(fd, 0666 & ~mask);
}

int ReplaceWith(const std::string& temp, const std::string& target) {
  // rename swaps the name in one step, so a reader finds either the old file or the new one.
  return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

void RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

#endif

std::string TemporaryFolder() {
  // The error_code overload reports failure without throwing; the empty string then returned makes
  // TemporaryPattern fall back to the target's own folder.
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace quarvel::file_replace
