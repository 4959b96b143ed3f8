// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion driver: opens the files in a fixed order, walks the page,
// counts rows and pieces, closes the files in a fixed order and only then
// puts the new outputs in place.
#include "conversion_run.h"

#include <vector>

#include "convert/files/errors.h"
#include "convert/files/integer_text.h"
#include "convert/output/output_files.h"
#include "convert/library/part_library.h"
#include "convert/input/row_source.h"

namespace quarvel {

TOutputNames DeriveOutputNames(const std::string& page_path) {
  const auto separator = page_path.find_last_of("\\/");
  const std::size_t name_start = separator == std::string::npos ? 0 : separator + 1;
  const auto dot = page_path.rfind('.');
  TOutputNames names;
  names.OutputBase = dot != std::string::npos && dot >= name_start ? page_path.substr(0, dot) : page_path;
  names.ModelName = names.OutputBase.substr(name_start);
  return names;
}

TConversionSummary RunConversion(const std::string& page_path, const TConversionOptions& options,
                                 TConversionContext& context) {
  if (page_path.empty()) throw Error(kNoPageSelected);
  FileSystem& files = context.Files;
  const TOutputNames names = DeriveOutputNames(page_path);
  for (const std::string& output : {names.OutputBase + ".ldr", names.OutputBase + ".inv", names.OutputBase + ".txt"}) {
    if (files.SameFile(page_path, output)) throw Error(kPageIsItsOwnOutput, output);
  }
  if (options.CreateFavorites && files.SameFile(page_path, context.FavoritesPath)) {
    throw Error(kPageIsItsOwnOutput, context.FavoritesPath);
  }
  return RunConversion(page_path, options, context, {});
}

TConversionSummary RunConversion(const std::string& page_path, const TConversionOptions& options,
                                 TConversionContext& context,
                                 const std::function<void(const std::string&)>& before_commit) {
  if (page_path.empty()) throw Error(kNoPageSelected);
  FileSystem& files = context.Files;
  const TOutputNames names = DeriveOutputNames(page_path);
  auto page = files.OpenForReading(page_path);
  // An inventory file is read whole here, so that a file that cannot be
  // read as one fails before any output is begun.
  PartLibrary library(context.Parts, files);
  auto source = OpenRowSource(std::move(page), page_path, names.ModelName, library);
  TConversionOutputs outputs(context.Parts);
  context.DocumentPath = names.OutputBase + ".ldr";
  outputs.ModelFile = files.Create(context.DocumentPath);
  outputs.PieceListFile = files.Create(names.OutputBase + ".inv");
  if (options.CreateFavorites) {
    outputs.FavoritesFile = files.Create(context.FavoritesPath);
    outputs.WriteFavoritesHeader();
  }
  context.DocumentPath = names.OutputBase + ".txt";
  outputs.ReportFile = files.Create(context.DocumentPath);

  TConversionSummary summary;
  summary.ModelPath = names.OutputBase + ".ldr";
  TPiecePlacer placer(context.Colors, context.Random);
  std::string last_title;
  context.PageDialect = source->Dialect();

  TSourceItem item;
  TPiecePlacement placement;
  while (source->Next(&item)) {
    if (item.IsTitle) {
      last_title = item.Title;
      outputs.WriteTitleHeaders(item.Title, names.ModelName, context.Author);
      continue;
    }
    const TInventoryRow& row = item.Row;
    const std::int32_t quantity = ParseInteger(row.Quantity);
    const std::int64_t pieces = options.PiecesMode == TPiecesMode::OnePiece ? 1 : quantity;
    ++summary.DifferentParts;
    summary.TotalPieces += quantity;
    if (pieces < 1) continue;
    // Every piece of a row has the same part: one lookup answers for all.
    const TPartLookup part = library.Find(row.PartFile);
    outputs.NewRow();
    for (std::int64_t i = 0; i < pieces; ++i) {
      placer.PlaceNext(options.Placement, row, &placement);
      outputs.EmitPiece(row, placement, part.Found, options.CreateFavorites, part.MovedTo);
    }
  }
  outputs.WriteRunEnd(last_title, summary.TotalPieces, summary.DifferentParts);
  outputs.WriteReportNotes(source->Notes());
  summary.MissingParts = outputs.MissingCount();

  source->Close();
  // Only a run that got this far replaces the earlier outputs, and it
  // replaces all of them or none: any error drops the new versions and
  // leaves the earlier files as they were.
  std::vector<LineWriter*> writers = {outputs.ModelFile.get(), outputs.PieceListFile.get()};
  std::vector<std::string> paths = {names.OutputBase + ".ldr", names.OutputBase + ".inv"};
  if (outputs.FavoritesFile) {
    writers.push_back(outputs.FavoritesFile.get());
    paths.push_back(context.FavoritesPath);
  }
  writers.push_back(outputs.ReportFile.get());
  paths.push_back(names.OutputBase + ".txt");
  for (LineWriter* writer : writers) writer->Close();
  if (before_commit) {
    for (const std::string& path : paths) before_commit(path);
  }
  CommitTogether(writers);
  return summary;
}

}  // namespace quarvel
