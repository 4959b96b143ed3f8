// SPDX-License-Identifier: GPL-3.0-or-later
// Commit records: ".quarvel-commit-PID-N" beside the outputs, NUL-separated
// fields, written whole before the first rename and removed after the last.
// Each step's state is read back from which of its names exist and, where
// the files traded names, which one the target is, so finishing needs no
// more than the record (see ReplaceKeeping).
#include "convert/files/commit_record.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "convert/files/system_files.h"
#include "convert/files/utf8_path.h"

namespace quarvel::commit_record {
namespace {

constexpr std::string_view kPrefix = ".quarvel-commit-";
constexpr std::string_view kMagic = "quarvel commit 2";
// Records of runs that kept every earlier file under a name of its own:
// three fields a step, no identity.
constexpr std::string_view kFirstMagic = "quarvel commit 1";
constexpr std::string_view kEnd = "end";
constexpr const char* kSeparators = "\\/";

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of(kSeparators);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file of the record's folder by its bare name, any other by its whole
// path, so that a folder that moves (a stick on another machine) keeps its
// record valid.
void AppendStored(std::string& bytes, const std::string& path, const std::string& folder) {
  const std::string_view name = std::string_view(path).substr(std::min(folder.size(), path.size()));
  if (path.compare(0, folder.size(), folder) == 0 && name.find_first_of(kSeparators) == std::string_view::npos) {
    bytes += name;
    return;
  }
  std::error_code ec;
  const auto whole = std::filesystem::absolute(PathFromUtf8(path), ec);
  bytes += ec ? path : Utf8FromPath(whole);
}

std::string Resolved(const std::string& stored, const std::string& folder) {
  return stored.find_first_of(kSeparators) == std::string::npos ? folder + stored : stored;
}

struct Recorded {
  std::vector<CommitStep> steps;
  bool whole = false;  // written to its end: placing may have begun
};

Recorded Parse(const std::string& bytes, const std::string& folder) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; start < bytes.size();) {
    const auto end = bytes.find('\0', start);
    if (end == std::string::npos) break;  // cut short
    fields.push_back(std::string_view(bytes).substr(start, end - start));
    start = end + 1;
  }
  Recorded recorded;
  if (fields.empty() || (fields.front() != kMagic && fields.front() != kFirstMagic)) return recorded;
  const std::size_t width = fields.front() == kMagic ? 4 : 3;
  std::size_t i = 1;
  for (; i + width <= fields.size() && fields[i] != kEnd; i += width) {
    CommitStep step;
    step.had_earlier = fields[i] == "1";
    step.target = Resolved(std::string(fields[i + 1]), folder);
    step.temp = Resolved(std::string(fields[i + 2]), folder);
    if (width == 4) step.new_file = fields[i + 3];
    recorded.steps.push_back(std::move(step));
  }
  recorded.whole = i < fields.size() && fields[i] == kEnd;
  return recorded;
}

bool ReadRecord(const std::string& path, std::string* bytes) {
  std::FILE* file = system_files::Open(path, "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes->append(buffer, n);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

std::string KeptName(const CommitStep& step) { return step.temp + "~"; }

// The code of a step whose names no longer tell where it stands (any
// failure leaves the record for a later look).
constexpr int kUntold = EIO;

enum class Placing {
  Waiting,  // the new version still has its private name
  Placed,   // the new version is in place, the earlier file (if any) as temp + "~"
  Traded,   // the new version is in place, the earlier file under the private name
  Untold,   // both names are there and neither is the new version
};

Placing StateOf(const CommitStep& step) {
  if (!system_files::Exists(step.temp)) return Placing::Placed;
  // A second name is made only where files are not traded.
  if (step.new_file.empty() || system_files::Exists(KeptName(step))) return Placing::Waiting;
  if (system_files::FileIdentity(step.target) == step.new_file) return Placing::Traded;
  return system_files::FileIdentity(step.temp) == step.new_file ? Placing::Waiting : Placing::Untold;
}

// Puts every new version in place that is not there yet.
int Complete(const std::vector<CommitStep>& steps) {
  for (const CommitStep& step : steps) {
    const Placing state = StateOf(step);
    if (state == Placing::Untold) return kUntold;
    if (state != Placing::Waiting) continue;  // placed before the stop
    int error = 0;
    if (step.had_earlier && !system_files::Exists(KeptName(step))) {
      system_files::Kept kept;
      std::string kept_name;
      error = system_files::ReplaceKeeping(step.temp, step.target, &kept, &kept_name, false);
    } else {
      error = system_files::ReplaceWith(step.temp, step.target);
    }
    // Gone meanwhile: another run finishing the same record placed it.
    if (error != 0 && system_files::Exists(step.temp)) return error;
  }
  return 0;
}

// Puts every earlier file back and drops the new versions.
int Undo(const std::vector<CommitStep>& steps) {
  for (const CommitStep& step : steps) {
    const std::string kept = KeptName(step);
    const Placing state = StateOf(step);
    if (state == Placing::Untold) return kUntold;
    if (system_files::Exists(kept)) {
      if (const int error = system_files::ReplaceWith(kept, step.target)) return error;
    } else if (state == Placing::Traded) {
      if (const int error = system_files::ReplaceWith(step.temp, step.target)) return error;
    } else if (!step.had_earlier && state == Placing::Placed) {
      system_files::RemoveQuietly(step.target);  // placed, and new to the folder
    }
    system_files::RemoveQuietly(step.temp);
  }
  return 0;
}

// Once the set is whole again: an earlier file traded for its new version
// still has the private name.
void DropKept(const std::vector<CommitStep>& steps, bool traded_too) {
  for (const CommitStep& step : steps) {
    system_files::RemoveQuietly(KeptName(step));
    if (traded_too) system_files::RemoveQuietly(step.temp);
  }
}

// The process id in a record's name, or 0.
unsigned long WriterOf(std::string_view name) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  unsigned long pid = 0;
  std::size_t digits = 0;
  for (char c : name.substr(kPrefix.size())) {
    if (c == '-') break;
    if (c < '0' || c > '9' || ++digits > 10) return 0;
    pid = pid * 10 + static_cast<unsigned long>(c - '0');
  }
  return pid;
}

int Finish(const std::string& record, const std::string& folder) {
  std::string bytes;
  if (!ReadRecord(record, &bytes)) return 0;  // finished by another run meanwhile
  const Recorded recorded = Parse(bytes, folder);
  bool completed = false;
  if (!recorded.whole) {
    // Stopped while the record was written: nothing was placed yet.
    for (const CommitStep& step : recorded.steps) system_files::RemoveQuietly(step.temp);
  } else if (Complete(recorded.steps) != 0) {
    if (const int error = Undo(recorded.steps)) return error;
  } else {
    completed = true;
  }
  DropKept(recorded.steps, completed);
  system_files::RemoveQuietly(record);
  return 0;
}

}  // namespace

int Write(const std::vector<CommitStep>& steps, std::string* record) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = FolderOf(steps.front().path);
  std::string bytes(kMagic);
  bytes += '\0';
  for (const CommitStep& step : steps) {
    bytes += step.had_earlier ? "1" : "0";
    bytes += '\0';
    AppendStored(bytes, step.target, folder);
    bytes += '\0';
    AppendStored(bytes, step.temp, folder);
    bytes += '\0';
    bytes += step.new_file;
    bytes += '\0';
  }
  bytes += kEnd;
  bytes += '\0';
  const std::string stem = folder + std::string(kPrefix) + std::to_string(system_files::ProcessId()) + "-";
  int error = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *record = stem + std::to_string(++counter);
    error = system_files::WriteNewFile(*record, bytes);
    if (error == 0 || !system_files::Exists(*record)) return error;
  }
  return error;
}

void Remove(const std::string& record) { system_files::RemoveQuietly(record); }

int FinishInterrupted(const std::string& folder, std::string* record, bool before_writing) {
  std::string prefix = folder;
  if (!prefix.empty() && prefix.find_last_of(kSeparators) != prefix.size() - 1) prefix += '/';
  const std::vector<std::string> names = system_files::OwnNamesIn(prefix);
  for (const std::string& name : names) {
    const unsigned long writer = WriterOf(name);
    if (writer == 0 || !system_files::ProcessEnded(writer)) continue;
    *record = prefix + name;
    if (const int error = Finish(*record, prefix)) return error;
  }
  record->clear();
  if (before_writing) system_files::NoteOwnNames(prefix, names);
  return 0;
}

}  // namespace quarvel::commit_record
