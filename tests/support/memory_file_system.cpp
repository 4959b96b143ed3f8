// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory files: readers split lines with the program's own rules, writers
// keep a temporary entry until Commit renames it over the file.
#include "memory_file_system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "convert/files/chunk_line_reader.h"
#include "convert/files/errors.h"

namespace quarvel::testing {
namespace {

// Keeps files as a map from path to shared, immutable bytes, and folders as a set of the paths
// added. Create enters an empty temporary beside the target; the writer gathers lines in its own
// buffer, Close stores them in the temporary, and Place moves that entry over the target. Until
// Settle, Restore can bring back what was there before. Readers share the bytes they opened, so a
// later replacement does not disturb them. Readers may outlive the file system, but writers refer
// to it and must not.
std::size_t NameStart(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  // "a/b.txt" gives 2 and "b.txt" gives 0, so 0 means that the path names no folder.
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string FolderOf(const std::string& path) {
  const std::size_t start = NameStart(path);
  // Leaves out the separator. "/x" gives an empty string just as "x" does, which is why
  // FolderExists asks NameStart whether there is a folder at all.
  return start == 0 ? std::string() : path.substr(0, start - 1);
}

}  // namespace

class MemoryFileSystem::Reader final : public ChunkLineReader {
 public:
  Reader(std::shared_ptr<const std::string> bytes, std::size_t chunk)
      : ChunkLineReader(chunk), bytes_(std::move(bytes)) {}
  void Close() override { bytes_.reset(); }

 private:
  std::size_t ReadChunk(char* data, std::size_t capacity) override {
    if (!bytes_) return 0;
    // offset_ never passes the size, so the subtraction cannot wrap. Ten bytes read with capacity
    // 4 come as 4, 4, 2 and then 0.
    const std::size_t n = std::min(capacity, bytes_->size() - offset_);
    std::memcpy(data, bytes_->data() + offset_, n);
    offset_ += n;
    return n;
  }

  std::shared_ptr<const std::string> bytes_;
  std::size_t offset_ = 0;
};

class MemoryFileSystem::Writer final : public LineWriter {
 public:
  Writer(MemoryFileSystem& files, std::string path, std::string temp)
      : files_(files), path_(std::move(path)), temp_(std::move(temp)) {}
  ~Writer() override {
    // Place empties temp_, so only a writer that never placed its file removes its temporary.
    if (!temp_.empty()) files_.files_.erase(temp_);
  }

  void WriteLine(std::string_view text) override {
    // The 2 is for the CR LF. With a limit of 10, a first line of 8 characters just fits and one
    // of 9 fails, leaving the buffer unchanged.
    if (closed_ || buffer_.size() + text.size() + 2 > files_.size_limit_) {
      throw InOutError(closed_ ? io_code::kAccessDenied : io_code::kDiskFull, path_);
    }
    buffer_.append(text);
    buffer_.append("\r\n");
  }

  void Close() override {
    if (closed_) return;
    closed_ = true;
    files_.files_[temp_].bytes = std::make_shared<const std::string>(std::move(buffer_));
  }

  void Place() override {
    // Does nothing if the caller has closed already; otherwise the temporary would still be empty.
    Close();
    auto temp = files_.files_.find(temp_);
    if (temp == files_.files_.end()) throw InOutError(io_code::kFileNotFound, path_);
    File placed = std::move(temp->second);
    placed.read_only = false;
    files_.files_.erase(temp);
    const auto earlier = files_.files_.find(path_);
    // Copies the flag and a share of the bytes, not the bytes themselves. Without an earlier file
    // earlier_ stays empty, which tells Restore to erase the path.
    if (earlier != files_.files_.end()) earlier_ = earlier->second;
    files_.files_[path_] = std::move(placed);
    temp_.clear();
    placed_ = true;
  }

  void Restore() noexcept override {
    if (!placed_) return;
    if (earlier_)
      files_.files_[path_] = *earlier_;
    else
      files_.files_.erase(path_);
    placed_ = false;
  }

  void Settle() noexcept override {
    // From here on Restore does nothing, and the earlier bytes are freed unless a reader still
    // shares them.
    earlier_.reset();
    placed_ = false;
  }

 private:
  MemoryFileSystem& files_;
  std::string path_;
  std::string temp_;
  std::string buffer_;
  bool closed_ = false;
  bool placed_ = false;
  std::optional<File> earlier_;
};

void MemoryFileSystem::AddFolder(const std::string& folder) { folders_.insert(folder); }

void MemoryFileSystem::WriteFile(const std::string& path, std::string bytes) {
  // Only the bytes are replaced, so an existing file keeps its read-only flag, and readers already
  // open keep the old bytes.
  files_[path].bytes = std::make_shared<const std::string>(std::move(bytes));
}

void MemoryFileSystem::RemoveFile(const std::string& path) { files_.erase(path); }

void MemoryFileSystem::SetReadOnly(const std::string& path, bool read_only) {
  // Looks the path up instead of indexing: files_[path] would add an entry with null bytes, which
  // Contents and OpenForReading dereference.
  const auto file = files_.find(path);
  if (file != files_.end()) file->second.read_only = read_only;
}

const std::string* MemoryFileSystem::Find(const std::string& path) const {
  const auto file = files_.find(path);
  // The pointer does not own the bytes: replacing or removing the file can leave it dangling.
  return file == files_.end() ? nullptr : file->second.bytes.get();
}

std::map<std::string, std::string> MemoryFileSystem::Contents() const {
  std::map<std::string, std::string> contents;
  for (const auto& [path, file] : files_) contents.emplace(path, *file.bytes);
  return contents;
}

bool MemoryFileSystem::FolderExists(const std::string& path) const {
  const std::string folder = FolderOf(path);
  return NameStart(path) == 0 || folders_.count(folder) != 0;
}

std::vector<std::string> MemoryFileSystem::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folders_.count(folder) == 0) return names;
  for (const auto& [path, file] : files_) {
    const std::size_t start = NameStart(path);
    // Takes direct children only: for folder "a", "a/b/c.txt" has the folder part "a/b" and is
    // passed over. Temporaries are listed like other files.
    if (start != 0 && path.compare(0, start - 1, folder) == 0 && start - 1 == folder.size()) {
      names.push_back(path.substr(start));
    }
  }
  return names;
}

std::vector<std::string> MemoryFileSystem::FolderNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folders_.count(folder) == 0) return names;
  for (const std::string& path : folders_) {
    const std::size_t start = NameStart(path);
    if (start != 0 && start - 1 == folder.size() && path.compare(0, start - 1, folder) == 0) {
      names.push_back(path.substr(start));
    }
  }
  return names;
}

bool MemoryFileSystem::FileExists(const std::string& path) { return files_.count(path) != 0; }

bool MemoryFileSystem::PathExists(const std::string& path) {
  return files_.count(path) != 0 || folders_.count(path) != 0;
}

std::unique_ptr<LineReader> MemoryFileSystem::OpenForReading(const std::string& path) {
  const auto file = files_.find(path);
  if (file == files_.end()) {
    if (folders_.count(path) != 0) throw Error(ErrorKind::NotRegularFile, path);
    // A missing file in an existing folder is "not found"; an empty path or an unknown folder is
    // an invalid name.
    const bool named = !path.empty() && FolderExists(path);
    throw InOutError(named ? io_code::kFileNotFound : io_code::kInvalidFilename, path);
  }
  // No bigger buffer than the file needs: most files here are small.
  const std::size_t chunk = std::max<std::size_t>(1, std::min(read_chunk_, file->second.bytes->size()));
  return std::make_unique<Reader>(file->second.bytes, chunk);
}

std::unique_ptr<LineWriter> MemoryFileSystem::Create(const std::string& path) {
  if (path.empty() || !FolderExists(path)) throw InOutError(io_code::kInvalidFilename, path);
  if (folders_.count(path) != 0) throw InOutError(io_code::kAccessDenied, path);
  const auto existing = files_.find(path);
  if (existing != files_.end() && existing->second.read_only) throw InOutError(io_code::kAccessDenied, path);
  std::string temp = TemporaryFor(path);
  // Entered only after all the checks, so a refused Create leaves no temporary behind.
  files_[temp].bytes = std::make_shared<const std::string>();
  return std::make_unique<Writer>(*this, path, std::move(temp));
}

std::string MemoryFileSystem::TemporaryFor(const std::string& path) {
  char number[16];
  // The remainder keeps the number to six digits, so the text always fits. The first temporary for
  // "a/b.txt" is "a/.b.txt.000001", in the same folder as its target.
  std::snprintf(number, sizeof number, ".%06u", ++temporaries_made_ % 1000000);
  const std::size_t start = NameStart(path);
  return path.substr(0, start) + "." + path.substr(start) + number;
}

}  // namespace quarvel::testing
