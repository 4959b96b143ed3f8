// SPDX-License-Identifier: GPL-3.0-or-later
// Temporaries beside outputs on Linux: O_TMPFILE files named with linkat only
// when they are put in place, named files where the file system has no
// O_TMPFILE, a table of this process's names that a signal handler can walk,
// and the removal of names left by processes that no longer exist.
#include "convert/files/temporary_names_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel::system_files::temporary_names {
namespace {

constexpr std::string_view kMark = ".quarvel-";
// Room for ".", the mark, a process id and a counter within the usual
// 255-byte name limit.
constexpr std::size_t kLongestNamePart = 200;

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The part of a temporary's name that says which output it belongs to.
std::string OwnerPart(const std::string& target) { return NameOf(target).substr(0, kLongestNamePart); }

std::string FreshName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  static const std::string kProcess = std::to_string(::getpid());
  const auto slash = target.find_last_of('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view owner = std::string_view(target).substr(start, kLongestNamePart);
  std::string name;
  name.reserve(start + owner.size() + kMark.size() + kProcess.size() + 13);
  name.append(target, 0, start).append(1, '.').append(owner).append(kMark).append(kProcess).append(1, '-');
  return name += std::to_string(++counter);
}

// Names a signal handler may remove: slots claimed and released with atomic
// flags, so that the handler reads only whole names.
// The flags apart from the names, so that a look for a name touches only
// the names in use.
constexpr int kSlots = 128;
std::atomic<int> g_slot_state[kSlots];  // 0 free, 1 being written, 2 holds a name
char g_slot_name[kSlots][PATH_MAX];
std::atomic<int> g_replacing{0};
std::atomic<int> g_pending_signal{0};

void Remember(const std::string& name) {
  if (name.size() >= PATH_MAX) return;
  for (int i = 0; i < kSlots; ++i) {
    int free = 0;
    if (!g_slot_state[i].compare_exchange_strong(free, 1)) continue;
    std::memcpy(g_slot_name[i], name.c_str(), name.size() + 1);
    g_slot_state[i].store(2);
    return;
  }
  // A full table only means that an interrupt leaves this one for a later run.
}

void RemoveRemembered() {
  for (int i = 0; i < kSlots; ++i) {
    if (g_slot_state[i].load() == 2) ::unlink(g_slot_name[i]);
  }
}

[[noreturn]] void EndForSignal(int signal) {
  RemoveRemembered();
  ::_exit(128 + signal);
}

void OnInterrupt(int signal) {
  g_pending_signal.store(signal);
  // Outputs being replaced are finished first: EndReplacing ends the process.
  if (g_replacing.load() == 0) EndForSignal(signal);
}

// Temporaries of ended processes, found once per folder and removed as the
// run writes the outputs they belong to.
using Stale = std::vector<std::pair<std::string, std::string>>;
std::mutex g_sweep_mutex;
std::map<std::string, Stale> g_stale;  // folder: (owner part, path)

bool ProcessEnded(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return false;
  pid_t pid = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void AddIfStale(Stale& stale, const std::string& folder, std::string_view name) {
  const auto mark = name.rfind(kMark);
  if (name.empty() || name.front() != '.' || mark == std::string_view::npos || mark == 0) return;
  std::string_view rest = name.substr(mark + kMark.size());
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos || !ProcessEnded(rest.substr(0, dash))) return;
  stale.emplace_back(std::string(name.substr(1, mark - 1)), folder + std::string(name));
}

Stale StaleIn(const std::string& folder) {
  Stale stale;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return stale;
  while (const dirent* entry = ::readdir(dir)) AddIfStale(stale, folder, entry->d_name);
  ::closedir(dir);
  return stale;
}

void RemoveStaleFor(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string owner = OwnerPart(target);
  std::lock_guard lock(g_sweep_mutex);
  auto found = g_stale.find(folder);
  if (found == g_stale.end()) found = g_stale.emplace(folder, StaleIn(folder)).first;
  auto& stale = found->second;
  for (auto it = stale.begin(); it != stale.end();) {
    if (it->first == owner) {
      ::unlink(it->second.c_str());
      it = stale.erase(it);
    } else {
      ++it;
    }
  }
}

// Linking a nameless file needs /proc, or the right to link by descriptor.
bool CanLinkNameless() {
  static const bool kCan = ::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0;
  return kCan;
}

mode_t Umask() {
  // umask can only be read by setting it, which pages converted side by
  // side must not see half done: read it once, as the first file is made.
  static const mode_t kMask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }();
  return kMask;
}

// Reads into room on the stack, and only when that is too small into
// buffer, grown to the size the system asks for: most files have no
// attribute or a few short ones, which then cost no memory of their own.
// The size read, or -1 with errno set; *data is where the bytes are.
template <std::size_t kRoom, typename Read>
ssize_t ReadGrowing(std::array<char, kRoom>& room, std::vector<char>& buffer, const char** data, Read read) {
  *data = room.data();
  ssize_t n = read(room.data(), room.size());
  for (int attempt = 0; attempt < 4 && n < 0 && errno == ERANGE; ++attempt) {
    // Too small: ask for the size, which may change again before the next read.
    const ssize_t needed = read(nullptr, 0);
    if (needed < 0) return -1;
    buffer.resize(std::max(buffer.size(), static_cast<std::size_t>(needed) + 1));
    *data = buffer.data();
    n = read(buffer.data(), buffer.size());
  }
  return n;
}

// Copies every extended attribute, whatever their number and size. Those
// that are the system's to set (security labels) may be refused and are
// skipped; false when a user's attribute could not be copied.
bool CopyExtendedAttributes(int fd, const std::string& target) {
  std::array<char, 1024> names_room;
  std::array<char, 1024> value_room;
  thread_local std::vector<char> more_names, more_value;
  const char* names = nullptr;
  const ssize_t size = ReadGrowing(names_room, more_names, &names, [&](char* data, std::size_t room) {
    return ::listxattr(target.c_str(), data, room);
  });
  if (size < 0) return errno == ENOTSUP || errno == ENOENT;
  bool all = true;
  for (const char* name = names; name < names + size; name += std::strlen(name) + 1) {
    const char* value = nullptr;
    const ssize_t n = ReadGrowing(value_room, more_value, &value, [&](char* data, std::size_t room) {
      return ::getxattr(target.c_str(), name, data, room);
    });
    const bool users = std::strncmp(name, "user.", 5) == 0;
    if (n < 0 || ::fsetxattr(fd, name, value, static_cast<std::size_t>(n), 0) != 0) all = all && !users;
  }
  return all;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int OpenNameless(const std::string& target, unsigned mode) {
  if (!CanLinkNameless()) {
    errno = EOPNOTSUPP;
    return -1;
  }
  RemoveStaleFor(target);
  const std::string folder = FolderOf(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  // Kernels without O_TMPFILE see a folder opened for writing.
  if (fd < 0 && (errno == EISDIR || errno == EINVAL)) errno = EOPNOTSUPP;
  return fd;
}

int OpenNamed(const std::string& target, unsigned mode, std::string* name) {
  RemoveStaleFor(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = FreshName(target);
    Remember(candidate);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) {
      *name = std::move(candidate);
      return fd;
    }
    const int error = errno;
    Forget(candidate);
    errno = error;
    if (error != EEXIST) return -1;
  }
  return -1;
}

int LinkNameless(int fd, const std::string& target, std::string* name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = FreshName(target);
    Remember(candidate);
    // By descriptor where allowed (root), which spares the look-up in /proc.
    static std::atomic<bool> by_descriptor{::geteuid() == 0};
    int linked = -1;
    if (by_descriptor.load()) {
      linked = ::linkat(fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
      if (linked != 0 && (errno == ENOENT || errno == EPERM)) by_descriptor.store(false);
    }
    if (linked != 0 && !by_descriptor.load()) {
      linked = ::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
    }
    if (linked == 0) {
      *name = std::move(candidate);
      return 0;
    }
    const int error = errno;
    Forget(candidate);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

std::string KeptNameFor(const std::string& temp) {
  std::string name = temp + "~";
  Remember(name);
  return name;
}

bool TakeOverAttributes(int fd, const std::string& target, unsigned mode, unsigned owner, unsigned group) {
  // Changing the owner clears set-id bits, so the mode goes second; each is
  // changed only when the new file did not get it already.
  static const uid_t kUser = ::geteuid();
  static const gid_t kUserGroup = ::getegid();
  const bool owned = owner == kUser && group == kUserGroup;
  if (!owned && ::fchown(fd, owner, group) != 0) {
    // Not ours to give away: the file becomes the writer's, as a new one.
  }
  if (!owned || (mode & ~Umask()) != mode) ::fchmod(fd, mode);
  return CopyExtendedAttributes(fd, target);
}

bool IsOwnName(std::string_view name) {
  return name.size() > 1 && name.front() == '.' && name.find(kMark) != std::string_view::npos;
}

void NoteNames(const std::string& folder, const std::vector<std::string>& names) {
  // Spelt as FolderOf spells the folders of targets.
  const std::string key = folder == "./" ? std::string() : folder;
  std::lock_guard lock(g_sweep_mutex);
  if (g_stale.count(key) != 0) return;
  Stale stale;
  for (const std::string& name : names) AddIfStale(stale, key, name);
  g_stale.emplace(key, std::move(stale));
}

void Forget(const std::string& name) {
  for (int i = 0; i < kSlots; ++i) {
    if (g_slot_state[i].load() == 2 && name == g_slot_name[i]) {
      g_slot_state[i].store(0);
      return;
    }
  }
}

void BeginReplacing() {
  g_replacing.fetch_add(1);
  if (g_pending_signal.load() != 0) {
    // A signal taken a moment ago is ending the process: touch nothing more.
    EndReplacing();
    while (true) ::pause();
  }
}

void EndReplacing() {
  if (g_replacing.fetch_sub(1) == 1) {
    if (const int signal = g_pending_signal.load()) EndForSignal(signal);
  }
}

void RemoveOnInterrupt() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now;
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace quarvel::system_files::temporary_names
