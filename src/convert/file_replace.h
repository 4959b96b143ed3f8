// The platform calls behind replacing an output whole: what a path names, a
// private temporary file beside it, and the replace itself. Each returns 0
// or an errno value, which text_file.cpp maps to the input/output error.
#pragma once

#include <cstdio>
#include <string>

namespace quarvel::file_replace {

enum class PathKind { Missing, Regular, Folder, Other };

// What path names, following symbolic links. A link whose target is missing
// counts as Missing.
PathKind KindOf(const std::string& path);

// The file a symbolic link finally points at, or path itself when it is no
// link or cannot be resolved.
std::string LinkTarget(const std::string& path);

// True when the existing file has further names (hard links), which a
// rename over it would part from the new contents.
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

}  // namespace quarvel::file_replace
