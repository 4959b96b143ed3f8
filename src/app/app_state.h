// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide state that every window reaches: settings, remembered
// paths, the parts index, the colour table and the random generator.
#pragma once

#include <memory>
#include <string>

#include "app/data_folder.h"
#include "app/settings_file.h"
#include "app/state_file.h"
#include "convert/catalogue/catalogue.h"
#include "convert/placement/color_table.h"
#include "convert/conversion_run.h"
#include "convert/files/errors.h"
#include "convert/files/native_path.h"
#include "convert/library/part_library.h"
#include "convert/library/parts_index.h"
#include "convert/placement/random_source.h"
#include "convert/files/text_file.h"

namespace quarvel {

struct AppState {
  Settings settings;
  std::string document_path;
  std::string page_path;
  PartsIndex parts_table;
  // Set while a start has left the parts list to be read once the window
  // shows (startup_sequence.h).
  bool parts_index_pending = false;
  ColorTable colors;
  RandomSource random;
  // What the desktop program remembers between starts.
  StateFile remembered;

  // Where the settings file is read and written (SettingsFilePath) unless a
  // test points it elsewhere.
  std::string settings_path = SettingsFilePath();
  FileSystem* files = &RealFileSystem();

  // The favourites file of the latest ConversionContext, as this machine
  // names it.
  std::string favorites_file;

  // The parts folder beside the parts list, listed once for every
  // conversion until the folder or the list's place changes.
  PartsFolder parts_folder;

  // Read and written on the machine's own files, as the models' fingerprints
  // are: its failures never reach the user, so files has no part in it.
  std::string StatePath() const { return StateFilePathBeside(settings_path); }

  // The imported Rebrickable database, which explains a part list's ids;
  // opened anew for each run, so that an import made since counts, and
  // left out when missing or unreadable.
  std::string rebrickable_database = RebrickableDatabasePath();
  std::shared_ptr<Catalogue> catalogue;

  // The view of this state that a conversion run works on.
  ConversionContext MakeConversionContext() {
    favorites_file = NativePath(settings.favorites_path);
    parts_folder.Use(parts_table.ListPath().empty() ? std::string() : PartsFolderBeside(parts_table.ListPath()),
                     *files);
    catalogue.reset();
    if (!rebrickable_database.empty() && RealFileSystem().FileExists(rebrickable_database)) {
      try {
        catalogue = std::make_shared<Catalogue>(rebrickable_database);
      } catch (const Error&) {
      }
    }
    return {parts_table,     colors,        random,        *files,  favorites_file,
            settings.author, document_path, &parts_folder, nullptr, catalogue.get()};
  }
};

}  // namespace quarvel
