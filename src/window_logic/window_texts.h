// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show that is neither a control's caption nor an
// error's: box titles, warnings, questions, the status line. UTF-8, one
// column per language; "%1", "%2", ... stand for the values filled in.
#pragma once

#include <initializer_list>
#include <string>

#include "window_logic/captions.h"

namespace quarvel::window_logic {

enum class WindowText {
  WarningTitle,
  FavoritesWarning,
  MissingPartsListWarning,   // %1 the parts list's path
  GivenFileNotFound,         // %1 the file
  NotAFileThisProgramReads,  // %1 the file
  ProgramNotSet,             // %1 the program's name
  ModelKept,                 // %1 the model's name
  ReplaceEditedModel,        // %1 the model's name
  ReplaceExistingModel,      // %1 the model's name
  ReplaceButton,
  CancelButton,
  Converted,                // %1 page, %2 pieces, %3 different parts, %4 missing, %5 model
  NoInventoryRows,          // %1 the page's name
  AttributesLost,           // %1 the output's name
  CannotOpen,               // %1 the target, %2 why
  CannotStart,              // %1 the program, %2 why
  ChooseProgram,            // %1 the program's name
  PartsListNotFound,        // %1 the parts list's path
  PartsListNotFoundStatus,  // %1 the parts list's path
  NoReport,                 // %1 the report's name
  HelpPageNotFound,         // %1 the page's path
  FirstOfTheFilesGiven,     // %1 the file's name, %2 how many were given
  ProgramsFilter,           // a file dialog's filter of the files one may run
  AllFilesFilter,
  LdrawDirNote,     // %1 LDRAWDIR's value; added to a missing parts list's words
  Converting,       // %1 the page's name
  ConvertingLines,  // %1 the page's name, %2 the lines read so far
};

// The text in that language with each "%N" replaced by the Nth value.
std::string Words(WindowText text, Language language, std::initializer_list<std::string> values = {});

}  // namespace quarvel::window_logic
