// Files on Windows: UTF-8 names become UTF-16 for the system, so that any
// file name works; the system's own error codes become the program's
// input/output error codes as they are, except a full disk; an output is
// replaced by moving a private temporary over it.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "errors.h"
#include "system_files.h"
#include "utf16.h"

namespace quarvel::system_files {
namespace {

// Room for ".", ".XXXXXX" and the name within the usual 255-character limit.
constexpr std::size_t kLongestNamePart = 200;
constexpr const char* kSeparators = "\\/";

// The system error code for a failure the C library found by itself.
int SystemCodeOfErrno(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EACCES: return ERROR_ACCESS_DENIED;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC: return ERROR_DISK_FULL;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_GEN_FAILURE;
  }
}

int LastSystemError() {
  const DWORD code = GetLastError();
  return code != ERROR_SUCCESS ? static_cast<int>(code) : ERROR_GEN_FAILURE;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPattern(const std::string& target, const std::string& folder) {
  std::string dir = folder.empty() ? FolderOf(target) : folder;
  if (!dir.empty() && dir.find_last_of(kSeparators) != dir.size() - 1) dir += '\\';
  return dir + "." + NameOf(target).substr(0, kLongestNamePart) + ".";
}

DWORD Attributes(const std::string& path) {
  if (path.empty()) return INVALID_FILE_ATTRIBUTES;
  return GetFileAttributesW(Utf16FromUtf8(path).c_str());
}

// Facts of an existing file, read through a handle that asks for no access.
bool Facts(const std::string& path, BY_HANDLE_FILE_INFORMATION* facts) {
  HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(handle, facts) != 0;
  CloseHandle(handle);
  return ok;
}

}  // namespace

void ClearError() {
  errno = 0;
  _doserrno = 0;
  SetLastError(ERROR_SUCCESS);
}

int LastError() {
  // The C library keeps the system's code of a failed system call apart
  // from its own errno, which would lose it (a sharing violation is EACCES).
  if (_doserrno != 0) return static_cast<int>(_doserrno);
  if (errno != 0) return SystemCodeOfErrno(errno);
  return LastSystemError();
}

int InOutCode(int error, const std::string&) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return io_code::kDiskFull;
    default:
      return error;
  }
}

std::FILE* Open(const std::string& path, const char* mode) {
  ClearError();
  if (path.empty()) {
    _doserrno = ERROR_PATH_NOT_FOUND;
    return nullptr;
  }
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(Utf16FromUtf8(path).c_str(), wide_mode.c_str());
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first, second;
  return Facts(a, &first) && Facts(b, &second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

PathKind KindOf(const std::string& path) {
  const DWORD attributes = Attributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::Regular;
}

// Symbolic links to files are rare here and need privileges to make; the
// system follows them when the file is opened.
std::string LinkTarget(const std::string& path) { return path; }

bool HasOtherNames(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION facts;
  return Facts(path, &facts) && facts.nNumberOfLinks > 1;
}

// While another program or page moves a new version over a file, opening or
// replacing that file fails for a moment with "access denied" or a sharing
// violation; a file that is read-only or a folder fails at once.
static bool MayPassSoon(int error, const std::string& path) {
  if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) return false;
  const DWORD attributes = Attributes(path);
  return attributes == INVALID_FILE_ATTRIBUTES ||
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

template <typename Attempt>
static int WithRetries(const std::string& path, Attempt attempt) {
  constexpr int kAttempts = 20;
  int error = attempt();
  for (int i = 1; i < kAttempts && error != 0 && MayPassSoon(error, path); ++i) {
    Sleep(5);
    error = attempt();
  }
  return error;
}

// Shares deletion too, so that a page converted at the same time can still
// put its new version of the same file in place.
int ProbeWritable(const std::string& path) {
  return WithRetries(path, [&] {
    HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastSystemError();
    CloseHandle(handle);
    return 0;
  });
}

int CreateTemporary(const std::string& target, const std::string& folder, std::string* temp_path,
                    std::FILE** file) {
  const std::string pattern = TemporaryPattern(target, folder);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern;
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    HANDLE handle = CreateFileW(Utf16FromUtf8(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const int error = LastSystemError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return error;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    *file = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (*file == nullptr) {
      if (fd < 0) CloseHandle(handle);
      else _close(fd);
      DeleteFileW(Utf16FromUtf8(name).c_str());
      return ERROR_TOO_MANY_OPEN_FILES;
    }
    *temp_path = name;
    return 0;
  }
  return ERROR_FILE_EXISTS;
}

// The new file takes the folder's permissions, as a file written in place
// would; a read-only target was refused before this point.
void TakeOverPermissions(std::FILE*, const std::string&) {}

int ReplaceWith(const std::string& temp, const std::string& target) {
  return WithRetries(target, [&] {
    return MoveFileExW(Utf16FromUtf8(temp).c_str(), Utf16FromUtf8(target).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastSystemError();
  });
}

std::string TemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
  return n == 0 || n > MAX_PATH ? std::string() : Utf8FromUtf16(std::wstring(buffer, n));
}

void RemoveQuietly(const std::string& path) { DeleteFileW(Utf16FromUtf8(path).c_str()); }

}  // namespace quarvel::system_files
