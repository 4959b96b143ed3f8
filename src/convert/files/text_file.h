// SPDX-License-Identifier: GPL-3.0-or-later
// Line-oriented text files, the only way the program reads and writes files.
// A line ends at LF or CR LF; any other CR is dropped, unless the file's
// first line end is a lone CR (old Mac files): then every CR ends a line
// too; byte 26 ends the file; reading past the end gives an empty line.
// Every line written ends in CR LF.
// Every failure raises InOutError naming the file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class LineReader {
 public:
  virtual ~LineReader() = default;
  // True when no line is left (also at a byte 26).
  virtual bool AtEnd() = 0;
  // Reads the next line without its line end into *line; at the end of the
  // file *line becomes empty and nothing fails.
  virtual void ReadLine(std::string* line) = 0;
  // The same as a view that stays valid until the next call on the reader;
  // a reader may hand out its own buffer instead of copying the line.
  virtual std::string_view ReadLineView() {
    ReadLine(&view_line_);
    return view_line_;
  }
  // The lines that follow which the reader already holds, at most capacity
  // of them, into lines, as views that stay valid until the next call on
  // the reader, lying one after another in one buffer in the order of the
  // file; none when the next line needs more of the file read or a
  // rule beyond LF and CR LF ends applied. Each is handed out as AtEnd and
  // ReadLineView would give it, and nothing can fail. A reader that holds
  // no lines (or counts every call, as a test's may) hands out none.
  virtual std::size_t ReadyLines(std::string_view* /*lines*/, std::size_t /*capacity*/) { return 0; }
  // The next bytes of the file exactly as they lie, none of the line rules
  // applied, for a file that is not read as lines: up to capacity bytes into
  // data, 0 at the end. Continues where the last line read ended. A reader
  // that only has lines hands them out each followed by LF.
  virtual std::size_t ReadBytes(char* data, std::size_t capacity);
  // Closing twice is harmless. A reader that is destroyed open closes itself
  // and swallows any error.
  virtual void Close() = 0;
  // From here on a line longer than bytes (at least 64 KB, less than the
  // 64 MB every line is held to) is refused as a field, "Field longer than
  // N KB at line L", before it is all read.
  virtual void LimitLineLength(std::size_t /*bytes*/) {}

 private:
  std::string view_line_;
  std::string line_bytes_;  // what ReadBytes has left of the last line
  std::size_t line_bytes_used_ = 0;
};

// What putting a written file in place moves, for the record that lets a
// later run finish a commit stopped part-way.
struct CommitStep {
  std::string path;    // as given to Create: the record goes in its folder
  std::string target;  // where the file goes (a symbolic link's target)
  std::string temp;    // the new version; the earlier file is kept as temp + "~", or traded for it
  bool had_earlier = false;
  // The new version's file identity where it may be traded for the earlier
  // file (both names then stay), else empty.
  std::string new_file;
};

// A new version of a file, written aside and put in place only at commit, so
// that a failure before then leaves the earlier file exactly as it was.
// Commit runs in three steps so that several files can be replaced together
// and put back together: Prepare (everything that can be checked), Place
// (the replacing itself, the earlier file kept aside) and then either
// Settle (drop the earlier file) or Restore (put it back).
class LineWriter {
 public:
  virtual ~LineWriter() = default;
  // Writes text followed by CR LF.
  virtual void WriteLine(std::string_view text) = 0;
  // Writes the line count times, as that many WriteLine calls would.
  virtual void WriteRepeated(std::string_view text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) WriteLine(text);
  }
  // Room for a line of at most size bytes, to be made in place and then
  // written by EndLine with the end of its text, with no other call on the
  // writer between: a line of numbers needs no copy of its own. This one
  // makes the line aside and hands it to WriteLine, which is all a writer
  // that only watches or forwards lines needs.
  virtual char* LineRoom(std::size_t size) {
    line_room_.resize(size);
    return line_room_.data();
  }
  virtual void EndLine(const char* end) {
    WriteLine(std::string_view(line_room_.data(), static_cast<std::size_t>(end - line_room_.data())));
  }
  // Writes out what is buffered; the file is not yet in place. Closing twice
  // is harmless.
  virtual void Close() = 0;
  // Closes when still open and makes every check that can fail before the
  // earlier file is touched.
  virtual void Prepare() { Close(); }
  // Prepare for the file that PlaceLast puts in place.
  virtual void PrepareLast() { Prepare(); }
  // Replaces the file with what was written, keeping the earlier file aside
  // until Settle or Restore.
  virtual void Place() = 0;
  // Place for the last file of a set, which is never put back: the earlier
  // file need not be kept.
  virtual void PlaceLast() { Place(); }
  // After Place: the earlier file is back, or no file when there was none.
  virtual void Restore() noexcept {}
  // After Place: the earlier file kept aside is dropped.
  virtual void Settle() noexcept {}
  // The whole commit of one file. A writer destroyed without it leaves the
  // earlier file untouched and nothing of its own behind.
  void Commit() {
    PrepareLast();
    PlaceLast();
    Settle();
  }
  // Asks that the written bytes reach the disk before the file is put in
  // place, for files that cannot be made again.
  virtual void SyncBeforePlacing() {}
  // True when the earlier file had extended attributes of the user's that
  // the new version could not take (a file system with less room for them).
  virtual bool LostAttributes() const { return false; }
  // After Prepare: what Place will move, for a file put in place by
  // renaming; false for one that is not (in memory, a device or pipe).
  virtual bool Step(CommitStep*) const { return false; }

 private:
  std::string line_room_;
};

// Puts every file in place, or none: when one fails, those placed before it
// get their earlier files back and the failure is raised. A record beside
// the files while they are placed lets a later run finish a set that a
// killed process left half placed.
void CommitTogether(const std::vector<LineWriter*>& writers);

// Where text files come from. Code that touches files takes one of these so
// that tests can substitute failing files.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // False for a folder, an empty path and a path that names nothing.
  virtual bool FileExists(const std::string& path) = 0;
  // True for anything path names: a file, a folder, a device.
  virtual bool PathExists(const std::string& path) { return FileExists(path); }
  // A folder, device or pipe at path is refused: "Not a regular file".
  virtual std::unique_ptr<LineReader> OpenForReading(const std::string& path) = 0;
  // Starts a new version of the file. Fails at once, as creating the file
  // in place would, when the file could not be written: a folder or a
  // read-only file in its place, a missing folder. The writer replaces the
  // file a symbolic link points at, keeps the earlier file's permission bits,
  // and writes a device or pipe directly.
  virtual std::unique_ptr<LineWriter> Create(const std::string& path) = 0;
  // True when both paths name one existing file.
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
  // A text that is equal for two paths exactly when they name one file: the
  // file's identity when it exists (symbolic links followed), else the path
  // with its folder resolved. Paths are taken as given.
  virtual std::string Identity(const std::string& path) = 0;
  // The names of the files (not folders) directly in folder, in no set
  // order; none when there is no such folder or it cannot be read.
  virtual std::vector<std::string> FileNamesIn(const std::string& folder) = 0;
  // The names of the folders directly in folder, the same way.
  virtual std::vector<std::string> FolderNamesIn(const std::string& folder) = 0;
  // Both, from one listing where the system gives it.
  struct FolderEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
  };
  virtual FolderEntries EntriesIn(const std::string& folder) { return {FileNamesIn(folder), FolderNamesIn(folder)}; }
  // A text that changes whenever files are added to, removed from or renamed
  // in folder, so that a listing can be kept until then; empty when this
  // file system cannot tell, which asks for a new listing every time.
  virtual std::string ChangeStamp(const std::string& /*folder*/) { return {}; }
  // Completes, or undoes, the sets of outputs in folder that a process
  // ended part-way through putting in place. Create does it for the folder
  // of each path the first time; a window does it for the folder it lists.
  // Raises UnfinishedCommit when a set can be neither completed nor undone.
  virtual void FinishInterruptedCommits(const std::string& folder) { (void)folder; }
};

// The machine's own files.
FileSystem& RealFileSystem();

// The file at path opened for reading, or nullptr when nothing is there, for
// files that may be missing; a folder or device there is no missing file,
// and fails as OpenForReading does.
std::unique_ptr<LineReader> OpenIfThere(FileSystem& files, const std::string& path);

}  // namespace quarvel
