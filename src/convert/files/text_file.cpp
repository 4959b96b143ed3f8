// SPDX-License-Identifier: GPL-3.0-or-later
// Text files on the machine's file system, buffered, on the system's own files;
// new versions of files are written aside and put in place. The platform's
// part is in system_files.h.
#include "convert/files/text_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "convert/files/chunk_line_reader.h"
#include "convert/files/commit_record.h"
#include "convert/files/errors.h"
#include "convert/files/folder_listing.h"
#include "convert/files/system_files.h"
#include "convert/files/utf8_path.h"

namespace quarvel {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// Written files get their bytes in whole blocks of kBufferSize at offsets that
// are multiples of it, which lets the system keep them in large pages (about
// a fifth less time to write and to free a large file than with blocks cut
// at line ends). A line up to kSlack long may run past the block into the
// room behind it, from where what is past the block moves to the front.
constexpr std::size_t kSlack = 1 << 12;

// Raises the input/output error of a platform error met on path.
[[noreturn]] void ThrowFromError(int error, const std::string& path) {
  throw InOutError(system_files::InOutCode(error, path), path, error);
}

// The folder part of path as given, for errors about the folder.
std::string FolderOf(const std::string& path) {
  const auto separator = path.find_last_of("\\/");
  if (separator == std::string::npos) return ".";
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

// Raises the input/output error of the failure just met on path.
[[noreturn]] void ThrowLastError(const std::string& path) { ThrowFromError(system_files::LastError(), path); }

class FileLineReader final : public ChunkLineReader {
 public:
  FileLineReader(system_files::File file, std::string path)
      : ChunkLineReader(kBufferSize, path), file_(file), path_(std::move(path)) {}
  ~FileLineReader() override {
    if (file_.IsOpen()) system_files::CloseFile(file_);
  }

  void Close() override {
    if (!file_.IsOpen()) return;
    const system_files::File file = file_;
    file_ = {};
    if (const int error = system_files::CloseFile(file)) ThrowFromError(error, path_);
  }

 private:
  std::size_t ReadChunk(char* data, std::size_t capacity) override {
    // A regular file that gives less than was asked for is at its end:
    // asking again would be one more system call that can only find nothing.
    if (!file_.IsOpen() || at_end_) return 0;
    std::size_t got = 0;
    if (const int error = system_files::ReadSome(file_, data, capacity, &got)) ThrowFromError(error, path_);
    at_end_ = got < capacity;
    return got;
  }

  system_files::File file_;
  std::string path_;
  bool at_end_ = false;
};

class FileLineWriter final : public LineWriter {
 public:
  // path names the file for errors; target is where it finally goes (a
  // link's target). A writer without a temporary writes a device or pipe
  // directly.
  FileLineWriter(system_files::File file, std::string path, std::string target = {}, std::string temp = {},
                 bool aside = false, bool had_earlier = false, bool attributes_lost = false)
      : file_(file),
        path_(std::move(path)),
        target_(std::move(target)),
        temp_(std::move(temp)),
        aside_(aside),
        had_earlier_(had_earlier),
        attributes_lost_(attributes_lost) {}
  ~FileLineWriter() override {
    if (file_.IsOpen()) {
      std::size_t put = 0;
      if (!aside_ && buffered_ != 0) system_files::WriteAll(file_, buffer_.get(), buffered_, &put);
      system_files::CloseFile(file_);
    }
    if (!temp_.empty()) system_files::RemoveQuietly(temp_);
  }

  // Between calls the buffer holds less than a block, so that a line that
  // fits the slack always fits behind it.
  void WriteLine(std::string_view text) override {
    if (text.size() + 2 > kSlack || buffered_ >= kBufferSize) return WriteLongLine(text);
    Append(text);
    EndInBuffer(buffered_);
  }

  // The first copy goes in behind what is buffered; the others are copied
  // from the copies already in the buffer, doubling, up to the slack's end.
  void WriteRepeated(std::string_view text, std::size_t count) override {
    const std::size_t line = text.size() + 2;
    if (line > kSlack) return LineWriter::WriteRepeated(text, count);
    while (count != 0) {
      if (buffered_ >= kBufferSize) WriteBlock();  // left by a write the file did not take whole
      Append(text);
      Append("\r\n");
      const std::size_t copies = std::min(--count, (kBufferSize + kSlack - buffered_) / line);
      char* first = buffer_.get() + buffered_ - line;
      for (std::size_t done = 0; done < copies;) {
        const std::size_t more = std::min(done + 1, copies - done);
        std::memcpy(first + (done + 1) * line, first, more * line);
        done += more;
      }
      buffered_ += copies * line;
      count -= copies;
      if (buffered_ >= kBufferSize) WriteBlock();
    }
  }

  // The line is made in the buffer itself, where it fits.
  char* LineRoom(std::size_t size) override {
    room_aside_ = size + 2 > kSlack || buffered_ >= kBufferSize;
    if (room_aside_) return LineWriter::LineRoom(size);
    return buffer_.get() + buffered_;
  }

  void EndLine(const char* end) override {
    if (room_aside_) return LineWriter::EndLine(end);
    EndInBuffer(static_cast<std::size_t>(end - buffer_.get()));
  }

  // A nameless temporary stays open until it is given its name.
  void Close() override {
    if (!file_.IsOpen() || closed_) return;
    closed_ = true;
    try {
      Flush();
      if (sync_) {
        if (const int error = system_files::SyncFile(file_)) ThrowFromError(error, path_);
      }
    } catch (...) {
      system_files::CloseFile(file_);
      file_ = {};
      throw;
    }
    if (!aside_ || !temp_.empty()) CloseFile();
  }

  void Prepare() override {
    Close();
    if (!aside_ || !file_.IsOpen()) return;
    system_files::TempFile temp{file_, temp_};
    temp.for_trade = had_earlier_ && !last_;
    const int error = system_files::NameTemporary(temp, target_);
    temp_ = temp.name;
    identity_ = temp.identity;
    if (error != 0) ThrowFromError(error, path_);
    CloseFile();
  }

  // Never traded for the earlier file: it needs no second name.
  void PrepareLast() override {
    last_ = true;
    Prepare();
  }

  // One system call on the common path: nothing else may come between the
  // replacing of the outputs of one run.
  void Place() override {
    if (!aside_) return;
    // Traded only when the record can tell the two files apart.
    if (const int error =
            system_files::ReplaceKeeping(temp_, target_, &kept_, &kept_name_, !identity_.empty(), had_earlier_)) {
      ThrowFromError(error, path_);
    }
    temp_.clear();
    placed_ = true;
  }

  void PlaceLast() override {
    if (!aside_) return;
    if (const int error = system_files::ReplaceWith(temp_, target_)) ThrowFromError(error, path_);
    temp_.clear();
  }

  void Restore() noexcept override {
    if (!placed_) return;
    system_files::PutBack(kept_, kept_name_, target_);
    placed_ = false;
  }

  void Settle() noexcept override {
    if (placed_ && kept_ == system_files::Kept::Aside) system_files::RemoveQuietly(kept_name_);
    placed_ = false;
  }

  void SyncBeforePlacing() override { sync_ = true; }

  bool LostAttributes() const override { return attributes_lost_; }

  bool Step(CommitStep* step) const override {
    if (!aside_ || temp_.empty()) return false;
    *step = {path_, target_, temp_, had_earlier_, identity_};
    return true;
  }

 private:
  void CloseFile() {
    const system_files::File file = file_;
    file_ = {};
    if (const int error = system_files::CloseFile(file)) ThrowFromError(error, path_);
  }

  // Everything buffered, the file's last block.
  void Flush() {
    if (buffered_ != 0) WriteFront(buffered_);
  }

  // The first size bytes of the buffer to the file, and the rest to the front.
  void WriteFront(std::size_t size) {
    std::size_t put = 0;
    const int error = system_files::WriteAll(file_, buffer_.get(), size, &put);
    std::memmove(buffer_.get(), buffer_.get() + put, buffered_ - put);
    buffered_ -= put;
    if (error != 0) ThrowFromError(error, path_);
  }

  // Apart from the line writers, whose every call would otherwise pay for the
  // registers this needs.
  [[gnu::noinline]] void WriteBlock() { WriteFront(kBufferSize); }

  // Into room the caller has made sure of.
  void Append(std::string_view text) {
    if (text.empty()) return;  // whose data may be null, which memcpy may not take
    std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
    buffered_ += text.size();
  }

  // A line longer than the slack, or one after a block the file did not take
  // whole: the buffer filled to a block and written, as often as it fills.
  [[gnu::noinline]] void WriteLongLine(std::string_view text) {
    for (std::string_view part : {text, std::string_view("\r\n")}) {
      while (!part.empty()) {
        if (buffered_ >= kBufferSize) WriteBlock();
        const std::size_t taken = std::min(part.size(), kBufferSize - buffered_);
        Append(part.substr(0, taken));
        part.remove_prefix(taken);
      }
    }
    if (buffered_ >= kBufferSize) WriteBlock();
  }

  // The line end after a line whose text ends at byte end of the buffer.
  void EndInBuffer(std::size_t end) {
    buffer_[end] = '\r';
    buffer_[end + 1] = '\n';
    buffered_ = end + 2;
    if (buffered_ >= kBufferSize) WriteBlock();
  }

  system_files::File file_;
  std::string path_;
  std::string target_;
  std::string temp_;      // the temporary's name, once it has one
  std::string identity_;  // the temporary's file, once named, where a record needs it
  bool aside_;            // written to a temporary, not in place
  bool had_earlier_;      // a file was at the target when the writer began
  bool attributes_lost_;
  bool closed_ = false;
  bool sync_ = false;
  bool placed_ = false;
  bool last_ = false;  // placed by PlaceLast
  system_files::Kept kept_ = system_files::Kept::Nothing;
  std::string kept_name_;
  // Not zero-filled: only the bytes before buffered_ are ever read.
  std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize + kSlack);
  std::size_t buffered_ = 0;
  bool room_aside_ = false;  // the last LineRoom was too long for the buffer
};

class RealFiles final : public FileSystem {
 public:
  bool FileExists(const std::string& path) override { return system_files::IsFile(path); }
  bool PathExists(const std::string& path) override {
    return system_files::IsFile(path) || system_files::IsFolder(path);
  }

  std::unique_ptr<LineReader> OpenForReading(const std::string& path) override {
    bool not_regular = false;
    const system_files::File file = system_files::OpenRegular(path, &not_regular);
    if (not_regular) throw Error(ErrorKind::NotRegularFile, path);
    if (!file.IsOpen()) ThrowLastError(path);
    return std::make_unique<FileLineReader>(file, path);
  }

  std::unique_ptr<LineWriter> Create(const std::string& path) override {
    if (path.empty()) throw InOutError(io_code::kInvalidFilename, path);
    FinishOnce(FolderOf(path));
    std::string target = path;
    system_files::TargetFacts facts;
    if (const int error = system_files::CheckTarget(&target, &facts)) ThrowFromError(error, path);
    if (!facts.refused_link.empty()) throw Error(ErrorKind::ForeignLink, facts.refused_link, facts.link_owner);
    if (facts.block_device) throw Error(ErrorKind::BlockDevice, path);
    if (facts.in_place) return CreateInPlace(path);
    // An output with further names (hard links) is replaced like any other:
    // rewriting it in place could leave it half old, half new.
    system_files::TempFile temp;
    if (const int error = system_files::CreateTemporary(target, facts, &temp)) {
      // The folder takes no new file, or has none for the file to go in.
      const std::string folder = FolderOf(path);
      const bool folders = system_files::InOutCode(error, path) == io_code::kAccessDenied && !temp.target_refused;
      ThrowFromError(error, folders ? folder : path);
    }
    return std::make_unique<FileLineWriter>(temp.file, path, target, temp.name, true, facts.exists,
                                            temp.attributes_lost);
  }

  bool SameFile(const std::string& a, const std::string& b) override {
    if (a == b) return true;
    return system_files::SameFile(a, b);
  }

  std::string Identity(const std::string& path) override {
    std::error_code ec;
    if (FoldsCase(FolderOf(path))) {
      // Every spelling is the same file there, named or not yet (FUSE
      // exFAT even gives each spelling a file number of its own).
      const auto resolved = std::filesystem::weakly_canonical(PathFromUtf8(path), ec);
      return "folded " + system_files::FoldedCase(ec ? path : Utf8FromPath(resolved));
    }
    std::string identity = system_files::FileIdentity(path);
    if (!identity.empty()) return identity;
    if (std::string missing = MissingIdentity(path); !missing.empty()) return missing;
    const auto resolved = std::filesystem::weakly_canonical(PathFromUtf8(path), ec);
    return "path " + (ec ? path : Utf8FromPath(resolved));
  }

  std::vector<std::string> FileNamesIn(const std::string& folder) override { return system_files::FileNamesIn(folder); }

  std::string ChangeStamp(const std::string& folder) override { return system_files::FolderChangeStamp(folder); }

  void FinishInterruptedCommits(const std::string& folder) override { Finish(folder, false); }

  std::vector<std::string> FolderNamesIn(const std::string& folder) override {
    return system_files::FolderNamesIn(folder);
  }
  FolderEntries EntriesIn(const std::string& folder) override {
    FolderEntries entries;
    system_files::EntriesIn(folder, &entries.files, &entries.folders);
    return entries;
  }

 private:
  // A file that is not there yet is told apart by the nearest folder on its
  // way that is, as the system finds it, and the names below that: a look
  // at each missing folder and one more, where resolving the whole path
  // looks at every folder. Empty for a path that steps back ("..") below
  // such a folder, whose spelling alone does not tell where it leads, and
  // on Windows, whose drives and shares a walk up by names would misread.
  static std::string MissingIdentity(const std::string& path) {
    if (std::filesystem::path::preferred_separator != '/') return {};
    constexpr const char* kSeparators = "/";
    std::string below;
    std::string at = path;
    for (int depth = 0; depth < 64; ++depth) {
      const auto separator = at.find_last_of(kSeparators);
      const std::string name = separator == std::string::npos ? at : at.substr(separator + 1);
      if (name == "." || name == "..") return {};
      if (!name.empty()) below = below.empty() ? name : name + "/" + below;
      if (separator == std::string::npos) {
        at = ".";
      } else {
        at.resize(separator == 0 ? 1 : separator);
      }
      if (std::string folder = system_files::FileIdentity(at); !folder.empty()) return "in " + folder + " " + below;
      if (at == "." || at == "/") return {};
    }
    return {};
  }

  // Asked once per folder (as spelt) and run: a probe may cost a file.
  bool FoldsCase(const std::string& folder) {
    std::lock_guard lock(folds_mutex_);
    const auto known = folds_.find(folder);
    if (known != folds_.end()) return known->second;
    return folds_[folder] = system_files::FoldsCase(folder);
  }

  // Before the first output in a folder, so that no set there is found,
  // nor replaced, half placed.
  void FinishOnce(const std::string& folder) {
    std::lock_guard lock(finished_mutex_);
    if (finished_.count(folder) != 0) return;
    Finish(folder, true);
    finished_.insert(folder);
  }

  static void Finish(const std::string& folder, bool before_writing) {
    // A signal meanwhile waits, as it does while a set is placed.
    system_files::BeginReplacing();
    std::string record;
    const int error = commit_record::FinishInterrupted(folder, &record, before_writing);
    system_files::EndReplacing();
    if (error != 0) throw Error(ErrorKind::UnfinishedCommit, record);
  }

  static std::unique_ptr<LineWriter> CreateInPlace(const std::string& path) {
    bool no_reader = false;
    const system_files::File file = system_files::OpenInPlace(path, &no_reader);
    if (no_reader) throw Error(ErrorKind::PipeWithoutReader, path);
    if (!file.IsOpen()) ThrowLastError(path);
    return std::make_unique<FileLineWriter>(file, path);
  }

  std::mutex folds_mutex_;
  std::map<std::string, bool> folds_;  // whether each folder folds case
  std::mutex finished_mutex_;
  std::set<std::string> finished_;  // folders whose interrupted commits are finished
};

}  // namespace

std::size_t LineReader::ReadBytes(char* data, std::size_t capacity) {
  if (line_bytes_used_ == line_bytes_.size()) {
    if (AtEnd()) return 0;
    ReadLine(&line_bytes_);
    line_bytes_ += '\n';
    line_bytes_used_ = 0;
  }
  const std::size_t n = std::min(capacity, line_bytes_.size() - line_bytes_used_);
  std::memcpy(data, line_bytes_.data() + line_bytes_used_, n);
  line_bytes_used_ += n;
  return n;
}

void CommitTogether(const std::vector<LineWriter*>& writers) {
  // From the first temporary that gets a name to the last earlier file
  // dropped, an interrupt waits, so that it finds the set whole and leaves
  // no name behind. A kill cannot wait: the record written before the first
  // file is placed lets the next run in the folder finish the set.
  system_files::BeginReplacing();
  std::size_t placed = 0;
  std::string record;
  try {
    for (LineWriter* writer : writers) writer == writers.back() ? writer->PrepareLast() : writer->Prepare();
    std::vector<CommitStep> steps;
    for (LineWriter* writer : writers) {
      if (CommitStep step; writer->Step(&step)) steps.push_back(std::move(step));
    }
    if (steps.size() > 1) {
      if (const int error = commit_record::Write(steps, &record)) ThrowFromError(error, FolderOf(steps.front().path));
    }
    for (; placed + 1 < writers.size(); ++placed) writers[placed]->Place();
    if (!writers.empty()) writers.back()->PlaceLast();
  } catch (...) {
    while (placed > 0) writers[--placed]->Restore();
    if (!record.empty()) commit_record::Remove(record);
    system_files::EndReplacing();
    throw;
  }
  if (!record.empty()) commit_record::Remove(record);
  for (LineWriter* writer : writers) writer->Settle();
  system_files::EndReplacing();
}

std::unique_ptr<LineReader> OpenIfThere(FileSystem& files, const std::string& path) {
  if (!files.PathExists(path)) return nullptr;
  return files.OpenForReading(path);
}

FileSystem& RealFileSystem() {
  static RealFiles files;
  return files;
}

}  // namespace quarvel
