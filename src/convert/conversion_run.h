// SPDX-License-Identifier: GPL-3.0-or-later
// One conversion of an inventory page into the model, piece list, report
// and (on request) favourites file, in a single pass over the page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/placement/color_table.h"
#include "convert/input/row_source.h"
#include "convert/library/parts_folder.h"
#include "convert/library/ldraw_library.h"
#include "convert/library/parts_index.h"
#include "convert/placement/piece_placement.h"
#include "convert/placement/random_source.h"
#include "convert/files/text_file.h"

namespace quarvel {

enum class PiecesMode { OnePiece, MorePieces };
// Per axis as PlacementOptions says, or sorted on a tray (tray_layout.h),
// which reads the parts' geometry and ignores the axes.
enum class Layout { PerAxis, Tray };

struct ConversionOptions {
  PlacementOptions placement;
  Layout layout = Layout::PerAxis;
  PiecesMode pieces_mode = PiecesMode::OnePiece;
  bool create_favorites = false;
  // Whether an inventory file's extra lots (spare parts) are placed too.
  bool place_extras = false;
};

// Opens the rows of a run that reads no page, such as a set of the
// Rebrickable database; the run's page path then only names its outputs.
using SourceOpener = std::function<std::unique_ptr<RowSource>(PartLibrary&)>;

// What a run reads from the program's state and the field it writes.
struct ConversionContext {
  const PartsIndex& parts;  // shared read-only: pages of a batch run side by side
  const ColorTable& colors;
  RandomSource& random;
  FileSystem& files;
  const std::string& favorites_path;
  const std::string& author;
  std::string& document_path;  // names the report once it is being created
  // The listing of the parts folder beside parts' list, shared by the runs
  // that have one; without it each run lists the folder itself.
  PartsFolder* parts_folder = nullptr;
  // The LDraw library a tray is laid out from, shared by a batch's runs;
  // without one a tray run opens the library beside the parts list.
  LdrawLibrary* ldraw = nullptr;
  // What the Rebrickable database says of a part list's ids; none without one.
  const RebrickableIds* rebrickable = nullptr;
  // Set for a run that reads no page.
  const SourceOpener* open_source = nullptr;
};

struct ConversionSummary {
  std::int64_t total_pieces = 0;
  std::int64_t different_parts = 0;
  std::int64_t missing_parts = 0;
  std::string model_path;
  // Outputs whose earlier file had extended attributes that the new one
  // could not all take.
  std::vector<std::string> attributes_lost;
};

struct OutputNames {
  std::string output_base;  // the page path less its file name's extension
  std::string model_name;   // output_base after its last path separator
};

// "\" and "/" both separate folders, so Windows and POSIX paths work alike.
OutputNames DeriveOutputNames(const std::string& page_path);

// Converts the page. Raises InOutError on a failed file operation and
// IntegerConversionError on a quantity that is not a whole number; every
// output is then as it was before the run (all or nothing), also when
// putting the finished outputs in place fails part-way. An empty page
// path, or a page that one of its outputs would overwrite, fails before any
// output is touched.
ConversionSummary RunConversion(const std::string& page_path, const ConversionOptions& options,
                                ConversionContext& context);
// The same without the check of the page against its outputs, which a
// batch makes for all its pages at once (run_files.h), calling before_commit
// with each output's path once every output is written and closed, before
// the outputs are put in place: a batch
// that runs pages side by side keeps the pages' order for a file that more
// than one of them writes.
ConversionSummary RunConversion(const std::string& page_path, const ConversionOptions& options,
                                ConversionContext& context,
                                const std::function<void(const std::string&)>& before_commit);

}  // namespace quarvel
