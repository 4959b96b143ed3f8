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

#include "errors.h"
#include "native_path.h"
#include "system_files.h"

namespace quarvel::system_files {
namespace {

// The code of a device that fails to read or write.
constexpr int kReadFault = 30;

// Room for ".", ".XXXXXX" and the name within the usual 255-byte name limit.
constexpr std::size_t kLongestNamePart = 200;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPattern(const std::string& target, const std::string& folder) {
  std::string dir = folder.empty() ? FolderOf(target) : folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + "." + NameOf(target).substr(0, kLongestNamePart) + ".";
}

bool FolderOfPathExists(const std::string& given) {
  const std::string path = NativePath(given);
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
    case EINVAL:
      return io_code::kInvalidFilename;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return io_code::kAccessDenied;
    case EIO:
      // Its errno number would read as "File access denied".
      return kReadFault;
    case EMFILE:
    case ENFILE:
      return io_code::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return io_code::kDiskFull;
    default:
      return error;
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

PathKind KindOf(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return PathKind::Missing;
  if (S_ISREG(facts.st_mode)) return PathKind::Regular;
  return S_ISDIR(facts.st_mode) ? PathKind::Folder : PathKind::Other;
}

std::string LinkTarget(const std::string& path) {
  struct stat facts;
  if (::lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool HasOtherNames(const std::string& path) {
  struct stat facts;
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
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  *file = ::fdopen(fd, "wb");
  if (*file == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(name.c_str());
    return error;
  }
  *temp_path = name;
  return 0;
}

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
  return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

void RemoveQuietly(const std::string& path) { ::unlink(path.c_str()); }

std::string TemporaryFolder() {
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace quarvel::system_files
