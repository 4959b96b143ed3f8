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
  std::string Settings::*field;
  // The Preferences row: its label, and its Change dialog's file filter and
  // the folder that dialog opens on Windows. The Author row has no Change
  // button, so no filter.
  const char* label;
  const char* filter;
  const char* windows_folder;
};

inline constexpr SettingRow kSettingRows[] = {
    {"MLCAD=", &Settings::mlcad_path, "MLCad", "Exe files (*.exe)", "c:\\Ldraw\\apps\\mlcad"},
    {"PARTS=", &Settings::parts_list_path, "Parts", "Parts (*.lst)", "c:\\Ldraw"},
    {"FAVORITES=", &Settings::favorites_path, "Favorites", "Txt files (*.txt)", "c:\\Ldraw\\apps\\mlcad"},
    // The label's blanks do not show; they are the design's.
    {"NOTEPAD=", &Settings::notepad_path, "Notepad                                            ", "Exe files (*.exe)",
     "c:\\windows"},
    {"LDD=", &Settings::ldd_path, "LDD", "Exe files (*.exe)", "C:\\Programmi\\LEGO Company\\LEGO Digital Designer"},
    {"LDVIEW=", &Settings::ldview_path, "LDView", "Exe files (*.exe)", "c:\\programmi\\ldview"},
    {"SR3DBUILDER=", &Settings::sr3d_builder_path, "SR 3D Builder", "Exe files (*.exe)",
     "C:\\Programmi\\SR 3D Builder"},
    {"AUTHOR=", &Settings::author, "Author", nullptr, nullptr},
};

}  // namespace quarvel
