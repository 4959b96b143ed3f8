// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion driver: opens the files in a fixed order, walks the page,
// counts rows and pieces, closes the files in a fixed order and only then
// puts the new outputs in place.
#include "conversion_run.h"

#include <memory>
#include <vector>

#include "convert/files/errors.h"
#include "convert/files/integer_text.h"
#include "convert/output/output_files.h"
#include "convert/output/tray_model.h"
#include "convert/library/part_library.h"
#include "convert/input/row_source.h"

namespace quarvel {

OutputNames DeriveOutputNames(const std::string& page_path) {
  const auto separator = page_path.find_last_of("\\/");
  const std::size_t name_start = separator == std::string::npos ? 0 : separator + 1;
  const auto dot = page_path.rfind('.');
  OutputNames names;
  names.output_base = dot != std::string::npos && dot >= name_start ? page_path.substr(0, dot) : page_path;
  names.model_name = names.output_base.substr(name_start);
  return names;
}

ConversionSummary RunConversion(const std::string& page_path, const ConversionOptions& options,
                                ConversionContext& context) {
  if (page_path.empty()) throw Error(ErrorKind::NoPageSelected);
  FileSystem& files = context.files;
  const OutputNames names = DeriveOutputNames(page_path);
  for (const std::string& output :
       {names.output_base + ".ldr", names.output_base + ".inv", names.output_base + ".txt"}) {
    if (files.SameFile(page_path, output)) throw Error(ErrorKind::PageIsItsOwnOutput, output);
  }
  if (options.create_favorites && files.SameFile(page_path, context.favorites_path)) {
    throw Error(ErrorKind::PageIsItsOwnOutput, context.favorites_path);
  }
  return RunConversion(page_path, options, context, {});
}

namespace {

// The run once its source is open: the outputs begun, the rows written and
// the outputs put in place.
ConversionSummary WriteOutputs(const OutputNames& names, const ConversionOptions& options, ConversionContext& context,
                               const std::function<void(const std::string&)>& before_commit, PartLibrary& library,
                               const std::unique_ptr<RowSource>& source) {
  FileSystem& files = context.files;
  ConversionOutputs outputs;
  context.document_path = names.output_base + ".ldr";
  outputs.model_file = files.Create(context.document_path);
  outputs.piece_list_file = files.Create(names.output_base + ".inv");
  if (options.create_favorites) {
    outputs.favorites_file = files.Create(context.favorites_path);
    outputs.WriteFavoritesHeader();
  }
  context.document_path = names.output_base + ".txt";
  outputs.report_file = files.Create(context.document_path);

  outputs.hold_model_pieces = options.layout == Layout::Tray;

  ConversionSummary summary;
  summary.model_path = names.output_base + ".ldr";
  PiecePlacer placer(context.colors, context.random);
  std::string last_title;

  SourceItem item;
  PiecePlacement placement;
  while (source->Next(&item)) {
    if (item.is_title) {
      last_title = item.title;
      outputs.WriteTitleHeaders(item.title, names.model_name, context.author);
      continue;
    }
    const InventoryRow& row = item.row;
    const std::int32_t quantity = ParseInteger(row.quantity);
    const std::int64_t pieces = options.pieces_mode == PiecesMode::OnePiece ? 1 : quantity;
    ++summary.different_parts;
    summary.total_pieces += quantity;
    if (pieces < 1) continue;
    // Every piece of a row has the same part: one lookup answers for all.
    const PartLookup part = library.Find(row.part_file);
    const std::string note = !part.moved_to.empty() ? "moved to " + part.moved_to
                             : part.unofficial      ? std::string("unofficial")
                                                    : std::string();
    outputs.EmitRow(row, pieces, part.found, options.create_favorites, note, placer, options.placement, placement);
  }
  std::vector<std::string> default_boxes;
  if (outputs.hold_model_pieces) {
    std::unique_ptr<LdrawLibrary> own_library;
    LdrawLibrary* ldraw = context.ldraw;
    if (ldraw == nullptr) {
      own_library = std::make_unique<LdrawLibrary>(LibraryRoot(context.parts.ListPath(), {}, files), files);
      ldraw = own_library.get();
    }
    default_boxes = WriteTrayModel(*outputs.model_file, outputs.held_pieces, *ldraw);
  }
  outputs.WriteRunEnd(last_title, summary.total_pieces, summary.different_parts);
  outputs.WriteReportNotes(source->Notes());
  WriteDefaultBoxNotes(*outputs.report_file, default_boxes);
  summary.missing_parts = outputs.MissingCount();

  source->Close();
  // Not an inventory, most likely: its empty outputs must not replace a
  // set converted before.
  if (summary.different_parts == 0) throw Error(ErrorKind::NoInventoryRows);
  // Only a run that got this far replaces the earlier outputs, and it
  // replaces all of them or none: any error drops the new versions and
  // leaves the earlier files as they were.
  std::vector<LineWriter*> writers = {outputs.model_file.get(), outputs.piece_list_file.get()};
  std::vector<std::string> paths = {names.output_base + ".ldr", names.output_base + ".inv"};
  if (outputs.favorites_file) {
    writers.push_back(outputs.favorites_file.get());
    paths.push_back(context.favorites_path);
  }
  writers.push_back(outputs.report_file.get());
  paths.push_back(names.output_base + ".txt");
  for (LineWriter* writer : writers) writer->Close();
  if (before_commit) {
    for (const std::string& path : paths) before_commit(path);
  }
  CommitTogether(writers);
  for (std::size_t i = 0; i < writers.size(); ++i) {
    if (writers[i]->LostAttributes()) summary.attributes_lost.push_back(paths[i]);
  }
  return summary;
}

}  // namespace

ConversionSummary RunConversion(const std::string& page_path, const ConversionOptions& options,
                                ConversionContext& context,
                                const std::function<void(const std::string&)>& before_commit) {
  if (page_path.empty()) throw Error(ErrorKind::NoPageSelected);
  FileSystem& files = context.files;
  const OutputNames names = DeriveOutputNames(page_path);
  std::unique_ptr<LineReader> page = context.open_source ? nullptr : files.OpenForReading(page_path);
  // An inventory file is read here up to its root, then lot by lot as the
  // outputs are written.
  PartLibrary library(context.parts, files, context.parts_folder);
  auto source = context.open_source ? (*context.open_source)(library)
                                    : OpenRowSource(std::move(page), page_path, names.model_name, library,
                                                    options.place_extras, context.rebrickable);
  const std::string document_before = context.document_path;
  try {
    return WriteOutputs(names, options, context, before_commit, library, source);
  } catch (...) {
    // An inventory file fails as if read whole before any output was begun:
    // an error of its own, however far into it, goes before the run's and
    // leaves the document as it was.
    bool owned = true;
    try {
      owned = source->OwnsTheFailure();
    } catch (...) {
      context.document_path = document_before;
      throw;
    }
    if (owned) context.document_path = document_before;
    throw;
  }
}

}  // namespace quarvel
