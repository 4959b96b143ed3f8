// The system's side of files, one source file per platform: opening files
// under UTF-8 names, asking what a path names, the private temporary file and
// the replace behind an output written whole, and reading the system's error
// codes as the input/output error codes of the program. Paths given here are
// already in the platform's spelling (native_path.h).
#pragma once

#include <cstdio>
#include <string>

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

enum class PathKind { Missing, Regular, Folder, Other };

// What path names, following symbolic links. A link whose target is missing
// counts as Missing.
PathKind KindOf(const std::string& path);

// The file a symbolic link finally points at, or path itself when it is no
// link or cannot be resolved.
std::string LinkTarget(const std::string& path);

// True when the file has further names (hard links).
bool HasOtherNames(const std::string& path);

// Opens the existing file for writing without changing it and closes it
// again: the error the old way of creating the file would have met.
int ProbeWritable(const std::string& path);

// Creates an empty file of a fresh name ".NAME.XXXXXX" in folder (the folder
// of target when folder is empty), opened for binary writing.
int CreateTemporary(const std::string& target, const std::string& folder, std::string* temp_path,
                    std::FILE** file);

// Gives the open temporary the permission bits (and, where allowed, the
// owner) of the existing target, or those of a new file when there is none.
void TakeOverPermissions(std::FILE* file, const std::string& target);

// Puts temp in the place of target in one step.
int ReplaceWith(const std::string& temp, const std::string& target);

// The folder for temporary files that may not go beside their target.
std::string TemporaryFolder();

void RemoveQuietly(const std::string& path);

}  // namespace quarvel::system_files
