// SPDX-License-Identifier: GPL-3.0-or-later
// The system's side of files, one source file per platform: opening files
// under UTF-8 names, asking what a path names, the private temporary file and
// the replace behind outputs written whole, and reading the system's error
// codes as the input/output error codes of the program. Paths given here are
// already in the platform's spelling (native_path.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace quarvel::system_files {

// Clears the record of the last failure; call before a C stdio call whose
// failure is then read with LastError.
void ClearError();

// The platform's own code of the failure just met by a C stdio call: errno on
// POSIX, the system error code on Windows. The calls below that return an
// int return such a code, or 0 when they succeeded.
int LastError();

// The input/output error code (2 "File not found", 3 "Invalid filename",
// 5 "File access denied", 101 "Disk full", or any other code for "I/O error
// N") for a platform error met by an operation on path.
int InOutCode(int error, const std::string& path);

// Opens path with a C stdio mode ("rb", "wb"); nullptr on failure, with the
// failure in LastError.
std::FILE* Open(const std::string& path, const char* mode);

// True when path names a folder.
bool IsFolder(const std::string& path);

// True when path names something that is not a folder; false for an empty path.
bool IsFile(const std::string& path);

// True when both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b);

// A text naming the existing file path leads to (symbolic links followed),
// equal for every name of one file; empty when there is none.
std::string FileIdentity(const std::string& path);

enum class PathKind { Missing, Regular, Folder, Other };

// What path names, following symbolic links. A link whose target is missing
// counts as Missing.
PathKind KindOf(const std::string& path);

// An open file of the system's, unbuffered: a descriptor on POSIX (no C
// stdio stream, whose making costs a system call of its own), a C stdio
// stream on Windows.
struct File {
  std::intptr_t handle = -1;
  bool IsOpen() const { return handle != -1; }
};

// Reads up to capacity bytes into data: 0 with *got bytes read (0 at the
// end), or the platform error.
int ReadSome(File file, char* data, std::size_t capacity, std::size_t* got);

// Writes size bytes: 0, or the platform error with *put bytes written.
int WriteAll(File file, const char* data, std::size_t size, std::size_t* put);

// Closes the file: 0, or the platform error of its last writes.
int CloseFile(File file);

// Opens an existing file for binary reading. A folder, a device or a pipe
// is refused: *not_regular becomes true and no file is returned; any other
// failure is in LastError.
File OpenRegular(const std::string& path, bool* not_regular);

// What is at an output's place before it is replaced.
struct TargetFacts {
  bool exists = false;    // a file is there now
  bool in_place = false;  // it is a character device or pipe, written directly
  bool block_device = false;
  // A symbolic link on the way that the system itself would not follow
  // (fs.protected_symlinks: another user's link in a folder that everyone
  // may write to and has the sticky bit, of an owner other than the
  // link's), and the link's owner by name or number.
  std::string refused_link, link_owner;
  unsigned mode = 0;  // permission bits of an existing file, where files have them
  unsigned owner = 0, group = 0;
};

// Whether the file at *path may be replaced, as far as can be told before
// anything is written: 0, or the platform error that creating or replacing
// it would meet (a folder, a read-only file for every user, a name too
// long, a file mounted over, a shared folder's file of another user). A
// symbolic link's target takes its place in *path; a link that is not
// followed, or a block device, is told in *facts with 0.
int CheckTarget(std::string* path, TargetFacts* facts);

// Opens a character device or a pipe for writing without waiting for a
// reader: no file with *no_reader true for a pipe that nobody reads, or with
// the failure in LastError.
File OpenInPlace(const std::string& path, bool* no_reader);

// The new version of an output while it is written: an open file in the
// target's folder and, once it has one, its private name there. Where the
// system can, the file has no name until it is put in place, so that a
// killed run leaves nothing behind; a named one carries the process id.
struct TempFile {
  File file;
  std::string name;
  bool attributes_lost = false;  // a user's extended attribute of the target could not be copied
  bool target_refused = false;   // the failure is the existing target's too (a read-only disk)
  bool for_trade = false;        // to be traded for an earlier file (ReplaceKeeping)
  // Once named, for trade: the new file's identity (FileIdentity), so that a
  // record can tell which of the two the target is; empty where files are
  // not traded.
  std::string identity = {};
};

// Opens a new temporary for target, with the permission bits, owner (where
// allowed) and extended attributes of the existing target, or those of a
// new file. An error here is the folder's (it takes no new file), or the
// target's as well where temp->target_refused says so.
int CreateTemporary(const std::string& target, const TargetFacts& facts, TempFile* temp);

// Gives a nameless temporary its private name beside target; the file stays
// open. Nothing to do for one that has a name. One for trade, where the
// file system can tell traded files apart, is started on its way to the
// disk, as renaming it over the earlier file would (ext4), and takes its
// identity.
int NameTemporary(TempFile& temp, const std::string& target);

// Writes the file's bytes through to the disk.
int SyncFile(File file);

// How the earlier file of a replaced target was kept.
enum class Kept { Nothing, Aside, Lost };

// Puts the named temporary in the place of target. Afterwards *kept says
// where the earlier file is: Nothing when there was none, Aside when it now
// has the name *kept_name, Lost when the system could not keep it (then it
// cannot be put back). Where the system can trade two names in one step
// and may_trade allows, the earlier file takes the temporary's name;
// elsewhere it is kept as temp + "~". Every moment between is told apart by
// which of the three names exist and, after a trade, by the identity of the
// file at target, so that a record of the step suffices to finish it or undo
// it. A run finishing another's record does not trade: two such runs at once
// would trade the files back. Where no earlier file was seen, the temporary
// is first put in place in one step that fails when one has come since.
int ReplaceKeeping(const std::string& temp, const std::string& target, Kept* kept, std::string* kept_name,
                   bool may_trade = true, bool earlier_seen = true);

// Puts the named temporary in the place of target in one step, dropping
// the earlier file.
int ReplaceWith(const std::string& temp, const std::string& target);

// Undoes ReplaceKeeping as far as it can; never fails.
void PutBack(Kept kept, const std::string& kept_name, const std::string& target);

// True when something has the name path (a symbolic link is not followed).
bool Exists(const std::string& path);

// The names in folder that begin with a dot and hold ".quarvel-": the
// records and temporaries this program leaves beside outputs, in no set
// order; none when the folder cannot be read.
std::vector<std::string> OwnNamesIn(const std::string& folder);

// Names that OwnNamesIn found in folder just before its first output is
// begun, the folder's records of ended processes finished since: the
// temporaries of ended processes among them are removed as their outputs
// are written, with no second look at the folder.
void NoteOwnNames(const std::string& folder, const std::vector<std::string>& names);

// Creates path, which must not exist, holding bytes; 0 or the platform error.
int WriteNewFile(const std::string& path, const std::string& bytes);

// Whether names in folder are looked up without regard to letter case
// (FAT, exFAT, NTFS as Windows uses it, a folder with the casefold flag),
// as the system says or a probe file shows; false when it cannot be told.
bool FoldsCase(const std::string& folder);

// text with every letter in one case, as a folder that folds case compares
// names (Unicode's simple case mapping).
std::string FoldedCase(const std::string& text);

// This process's id, and whether the process with the id pid has ended.
unsigned long ProcessId();
bool ProcessEnded(unsigned long pid);

// Around the replacing of a set of outputs: a SIGINT, SIGTERM or SIGHUP that
// arrives meanwhile waits until the set is in place or put back.
void BeginReplacing();
void EndReplacing();

// Makes SIGINT, SIGTERM and SIGHUP remove the named temporaries of this
// process and end it with status 128 + the signal, where the signal still has
// its default action. For programs that run conversions from a terminal.
void RemoveTemporariesOnInterrupt();

// Removes the file; a temporary of this process is forgotten as well.
void RemoveQuietly(const std::string& path);

}  // namespace quarvel::system_files
