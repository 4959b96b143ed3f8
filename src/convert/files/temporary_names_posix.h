// SPDX-License-Identifier: GPL-3.0-or-later
// The private files beside an output while its new version is written: made
// nameless where the file system allows, else named ".NAME.quarvel-PID-N"
// so that a later run can tell whose they are, removed when the process is
// interrupted, and those of ended processes removed by the next run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvel::system_files::temporary_names {

// The folder part of path, with its final "/", or "" for the current folder.
std::string FolderOf(const std::string& path);

// A nameless file in target's folder with the permission bits mode (less
// the umask), open for writing; -1 with errno set, EOPNOTSUPP when the file
// system cannot make one.
int OpenNameless(const std::string& target, unsigned mode);

// A new named temporary beside target, open for writing; -1 with errno set.
int OpenNamed(const std::string& target, unsigned mode, std::string* name);

// Gives the nameless file fd a temporary's name beside target; 0 or errno.
int LinkNameless(int fd, const std::string& target, std::string* name);

// The name under which the earlier file of temp's target is kept, taken
// for this process.
std::string KeptNameFor(const std::string& temp);

// The new file fd takes the permission bits, owner (where allowed) and
// extended attributes of the existing target; false when a user's extended
// attribute could not be copied.
bool TakeOverAttributes(int fd, const std::string& target, unsigned mode, unsigned owner, unsigned group);

// True for a name a temporary or a commit record may have: a dot, then
// ".quarvel-" somewhere.
bool IsOwnName(std::string_view name);

// The temporaries of ended processes among names, which were just found in
// folder, are those to remove there; the folder is not listed again.
void NoteNames(const std::string& folder, const std::vector<std::string>& names);

// The name is no longer this process's to remove.
void Forget(const std::string& name);

void BeginReplacing();
void EndReplacing();
void RemoveOnInterrupt();

}  // namespace quarvel::system_files::temporary_names
