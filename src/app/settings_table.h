// SPDX-License-Identifier: GPL-3.0-or-later
// The eight settings, one row each, in the order of the settings file's
// lines and of the Preferences window's rows. Their default values come from
// StartupDefaults() and ResetDefaults() (settings_file.h), one source file
// per platform.
#pragma once

#include <string>

#include "app/settings_file.h"

namespace quarvel {

struct SettingRow {
  // Starts the setting's line in the file; the reader only drops as many
  // characters as it is long and never compares it.
  const char* key;
  std::string TSettings::*field;
  // The Preferences row: its label, and its Change dialog's file filter and
  // the folder that dialog opens on Windows. The Author row has no Change
  // button, so no filter.
  const char* label;
  const char* filter;
  const char* windows_folder;
};

inline constexpr SettingRow kSettingRows[] = {
    {"MLCAD=", &TSettings::MlcadPath, "MLCad", "Exe files (*.exe)", "c:\\Ldraw\\apps\\mlcad"},
    {"PARTS=", &TSettings::PartsListPath, "Parts", "Parts (*.lst)", "c:\\Ldraw"},
    {"FAVORITES=", &TSettings::FavoritesPath, "Favorites", "Txt files (*.txt)", "c:\\Ldraw\\apps\\mlcad"},
    // The label's blanks do not show; they are the design's.
    {"NOTEPAD=", &TSettings::NotepadPath, "Notepad                                            ", "Exe files (*.exe)",
     "c:\\windows"},
    {"LDD=", &TSettings::LddPath, "LDD", "Exe files (*.exe)", "C:\\Programmi\\LEGO Company\\LEGO Digital Designer"},
    {"LDVIEW=", &TSettings::LdviewPath, "LDView", "Exe files (*.exe)", "c:\\programmi\\ldview"},
    {"SR3DBUILDER=", &TSettings::Sr3dBuilderPath, "SR 3D Builder", "Exe files (*.exe)", "C:\\Programmi\\SR 3D Builder"},
    {"AUTHOR=", &TSettings::Author, "Author", nullptr, nullptr},
};

}  // namespace quarvel
