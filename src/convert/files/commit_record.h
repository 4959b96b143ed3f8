// SPDX-License-Identifier: GPL-3.0-or-later
// The record beside a set of outputs while they are put in place, so that a
// run stopped part-way is completed (or undone) by the next one in the folder.
#pragma once

#include <string>
#include <vector>

#include "convert/files/text_file.h"

namespace quarvel::commit_record {

// Writes the record of steps in the folder of the first step's path, before
// the first file is placed. 0 and the record's name in *record, or the
// platform error.
int Write(const std::vector<CommitStep>& steps, std::string* record);

// Once every file is in place, or every earlier file back.
void Remove(const std::string& record);

// Finishes the commits of ended processes recorded in folder: each is
// completed, or undone when a file cannot be put in place. 0, or the
// platform error of a commit that can be neither, whose record is left in
// *record. Before the first output in the folder, the same look at it finds
// the temporaries of ended processes (system_files::NoteOwnNames).
int FinishInterrupted(const std::string& folder, std::string* record, bool before_writing = false);

}  // namespace quarvel::commit_record
