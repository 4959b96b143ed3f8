// SPDX-License-Identifier: GPL-3.0-or-later
// What a whole conversion run needs, around a scratch folder: the fixtures of
// the run tests build on it and set the options and parts list they want.
#pragma once

#include <string>

#include "convert/conversion_run.h"
#include "convert/input/row_source.h"
#include "convert/library/part_library.h"
#include "support/temp_dir.h"

namespace quarvel::testing {

struct ConversionSetup {
  ConversionSetup() { colors.FillColorTable(); }

  // Converts the file at path with the options and context set here.
  ConversionSummary Run(const std::string& path, FileSystem& files = RealFileSystem()) {
    ConversionContext context{parts, colors, random, files, favorites_path, author, document_path, parts_folder};
    return RunConversion(path, options, context);
  }

  // How a run takes the file at path: a page's dialect ("Mozilla",
  // "Explorer") or an inventory file's format ("BrickLink XML").
  std::string DetectedDialect(const std::string& path) {
    PartLibrary library(parts, RealFileSystem());
    return OpenRowSource(RealFileSystem().OpenForReading(path), path, "model", library)->Dialect();
  }

  std::string Output(const std::string& name) { return ReadBytes(dir / name); }

  TempDir dir;
  PartsIndex parts;
  ColorTable colors;
  RandomSource random;
  ConversionOptions options;
  std::string favorites_path = dir / "MLC_Favorites.txt";
  std::string author = "Builder";
  std::string document_path = "before";
  PartsFolder* parts_folder = nullptr;  // a listing shared across runs, if set
};

}  // namespace quarvel::testing
