// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: UTF-8 names become UTF-16 for the system, so that any
// file name works; the system's own error codes become the program's
// input/output error codes as they are, except a full disk; an output is
// replaced by moving a private temporary over it.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "convert/files/errors.h"
#include "convert/files/long_path.h"
#include "convert/files/system_files.h"
#include "convert/files/utf16.h"
#include "convert/files/utf8_path.h"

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
  return GetFileAttributesW(SystemPath(path).c_str());
}

// Facts of an existing file, read through a handle that asks for no access.
bool Facts(const std::string& path, BY_HANDLE_FILE_INFORMATION* facts) {
  HANDLE handle = CreateFileW(SystemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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

int InOutCode(int error, const std::string& path) {
  switch (error) {
    // No file has "*" or "?" in its name: a pattern that reached this point
    // matched nothing (cmd leaves patterns to the program), as on systems
    // where the shell expands them.
    case ERROR_INVALID_NAME: return path.find_first_of("*?") != std::string::npos ? io_code::kFileNotFound : error;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return io_code::kDiskFull;
    default: return error;
  }
}

std::FILE* Open(const std::string& path, const char* mode) {
  ClearError();
  if (path.empty()) {
    _doserrno = ERROR_PATH_NOT_FOUND;
    return nullptr;
  }
  const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(SystemPath(path).c_str(), wide_mode.c_str());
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
static int ProbeWritable(const std::string& path) {
  return WithRetries(path, [&] {
    HANDLE handle =
        CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastSystemError();
    CloseHandle(handle);
    return 0;
  });
}

namespace {

std::FILE* StreamOf(File file) { return reinterpret_cast<std::FILE*>(file.handle); }

// Unbuffered: the writers and readers keep buffers of their own.
File Unbuffered(std::FILE* stream) {
  if (stream == nullptr) return {};
  std::setvbuf(stream, nullptr, _IONBF, 0);
  return {reinterpret_cast<std::intptr_t>(stream)};
}

}  // namespace

File OpenRegular(const std::string& path, bool* not_regular) {
  *not_regular = false;
  std::FILE* file = Open(path, "rb");
  if (file == nullptr) {
    // A folder does not open, and would read as "access denied".
    if (IsFolder(path)) *not_regular = true;
    return {};
  }
  // NUL, CON and the like open as character devices.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
    std::fclose(file);
    *not_regular = true;
    return {};
  }
  return Unbuffered(file);
}

int ReadSome(File file, char* data, std::size_t capacity, std::size_t* got) {
  ClearError();
  *got = std::fread(data, 1, capacity, StreamOf(file));
  return *got == 0 && std::ferror(StreamOf(file)) ? LastError() : 0;
}

int WriteAll(File file, const char* data, std::size_t size, std::size_t* put) {
  ClearError();
  *put = std::fwrite(data, 1, size, StreamOf(file));
  return *put == size ? 0 : LastError();
}

int CloseFile(File file) {
  ClearError();
  return std::fclose(StreamOf(file)) == 0 ? 0 : LastError();
}

std::string FileIdentity(const std::string& path) {
  BY_HANDLE_FILE_INFORMATION facts;
  if (!Facts(path, &facts)) return {};
  return "file " + std::to_string(facts.dwVolumeSerialNumber) + ":" + std::to_string(facts.nFileIndexHigh) + ":" +
         std::to_string(facts.nFileIndexLow);
}

int CheckTarget(std::string* path, TargetFacts* facts) {
  *facts = {};
  const std::string& target = *path;
  const DWORD attributes = Attributes(target);
  facts->exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!facts->exists) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : static_cast<int>(error);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ERROR_ACCESS_DENIED;
  const int error = ProbeWritable(target);
  // Gone meanwhile: another job of this run moved it aside to put its own
  // version of a shared output (the favourites file) in place. Windows has
  // no exchange of names, so the name is free for that moment.
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    facts->exists = false;
    return 0;
  }
  return error;
}

// Devices (NUL, CON) open at once; Windows has no pipes in the file system.
File OpenInPlace(const std::string& path, bool* no_reader) {
  *no_reader = false;
  return Unbuffered(Open(path, "wb"));
}

int CreateTemporary(const std::string& target, const TargetFacts&, TempFile* temp) {
  const std::string pattern = TemporaryPattern(target, {});
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = pattern;
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    HANDLE handle = CreateFileW(SystemPath(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const int error = LastSystemError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return error;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    temp->file = Unbuffered(fd < 0 ? nullptr : _fdopen(fd, "wb"));
    if (!temp->file.IsOpen()) {
      if (fd < 0)
        CloseHandle(handle);
      else
        _close(fd);
      DeleteFileW(SystemPath(name).c_str());
      return ERROR_TOO_MANY_OPEN_FILES;
    }
    // The new file takes the folder's permissions, as a file written in
    // place would; a read-only target was refused before this point.
    temp->name = name;
    return 0;
  }
  return ERROR_FILE_EXISTS;
}

int NameTemporary(TempFile&, const std::string&) { return 0; }

int SyncFile(File file) {
  return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(StreamOf(file))))) ? 0 : LastSystemError();
}

static int Move(const std::string& from, const std::string& to) {
  return WithRetries(to, [&] {
    return MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastSystemError();
  });
}

int ReplaceWith(const std::string& temp, const std::string& target) { return Move(temp, target); }

// Windows has no exchange of two names: the earlier file moves aside first
// and comes back when the new one cannot take its place.
int ReplaceKeeping(const std::string& temp, const std::string& target, Kept* kept, std::string* kept_name, bool, bool) {
  *kept = Kept::Nothing;
  kept_name->clear();
  if (Attributes(target) != INVALID_FILE_ATTRIBUTES) {
    const std::string aside = temp + "~";
    if (const int error = Move(target, aside)) return error;
    *kept = Kept::Aside;
    *kept_name = aside;
  }
  const int error = Move(temp, target);
  if (error != 0 && *kept == Kept::Aside) {
    Move(*kept_name, target);
    *kept = Kept::Nothing;
    kept_name->clear();
  }
  return error;
}

void PutBack(Kept kept, const std::string& kept_name, const std::string& target) {
  if (kept == Kept::Aside)
    Move(kept_name, target);
  else if (kept == Kept::Nothing)
    DeleteFileW(SystemPath(target).c_str());
}

bool Exists(const std::string& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> OwnNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(PathFromUtf8(folder.empty() ? "." : folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = Utf8FromPath(it->path().filename());
    if (name.size() > 1 && name.front() == '.' && name.find(".quarvel-") != std::string::npos) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

// No temporaries of ended processes are looked for here.
void NoteOwnNames(const std::string&, const std::vector<std::string>&) {}

int WriteNewFile(const std::string& path, const std::string& bytes) {
  HANDLE handle = CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastSystemError();
  DWORD put = 0;
  int error = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) ? 0 : LastSystemError();
  if (error == 0 && put != bytes.size()) error = ERROR_DISK_FULL;
  CloseHandle(handle);
  if (error != 0) DeleteFileW(SystemPath(path).c_str());
  return error;
}

// Windows looks names up without regard to case unless a folder was made
// case-sensitive (fsutil file setCaseSensitiveInfo), which the folder says.
bool FoldsCase(const std::string& folder) {
  HANDLE handle = CreateFileW(SystemPath(folder.empty() ? "." : folder).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return true;
  FILE_CASE_SENSITIVE_INFO info{};
  constexpr ULONG kCaseSensitiveDir = 0x1;  // FILE_CS_FLAG_CASE_SENSITIVE_DIR
  const bool sensitive = GetFileInformationByHandleEx(handle, FileCaseSensitiveInfo, &info, sizeof info) != 0 &&
                         (info.Flags & kCaseSensitiveDir) != 0;
  CloseHandle(handle);
  return !sensitive;
}

// As the file system compares names: both in upper case.
std::string FoldedCase(const std::string& text) {
  std::wstring wide = Utf16FromUtf8(text);
  if (!wide.empty()) CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Utf8FromUtf16(wide);
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

bool ProcessEnded(unsigned long pid) {
  if (pid == 0 || pid == GetCurrentProcessId()) return false;
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

void BeginReplacing() {}

void EndReplacing() {}

// The console's Ctrl-C ends the process without a signal handler of ours.
void RemoveTemporariesOnInterrupt() {}

void RemoveQuietly(const std::string& path) { DeleteFileW(SystemPath(path).c_str()); }

}  // namespace quarvel::system_files
