// SPDX-License-Identifier: GPL-3.0-or-later
// The set is looked up before the batch starts, so that an unknown number
// fails before any output is touched.
#include "rebrickable_commands.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "convert/catalogue/catalogue_import.h"
#include "convert/files/errors.h"
#include "convert/files/utf8_path.h"

namespace quarvel {
namespace {

// One line per file, rewritten in place: its name, a bar by how much of the
// file on disk is read, the rows so far.
class TerminalProgress final : public ImportProgress {
 public:
  explicit TerminalProgress(std::ostream& err) : err_(err) {}

  // Keeps the name and size for the calls that follow, which bring only rows and offsets, so this
  // has to come first for each file.
  void FileStarted(const std::string& name, std::int64_t size) override {
    name_ = name;
    size_ = size;
    Draw(0, 0);
  }
  void Advanced(std::int64_t rows, std::int64_t offset) override { Draw(rows, offset); }
  void FileDone(std::int64_t rows) override {
    // Passing the full size as the offset fills the bar whatever offset was reported last. The
    // line break then leaves the finished line standing for the next file to start below it.
    Draw(rows, size_);
    err_ << '\n' << std::flush;
  }

 private:
  void Draw(std::int64_t rows, std::int64_t offset) {
    constexpr int kWidth = 30;
    // Multiplied before dividing, since whole-number division would otherwise give 0 until the
    // very end: offset 50 of 200 gives 50 * 30 / 200 = 7 marks. The cap at 30 keeps the count of
    // blanks below from going negative, and an empty file draws a full bar instead of dividing by
    // zero.
    const int filled = size_ > 0 ? static_cast<int>(std::min<std::int64_t>(kWidth, offset * kWidth / size_)) : kWidth;
    std::string line = name_;
    // Names shorter than 28 are padded so that the bars line up; a longer one keeps its length and
    // is not cut.
    line.resize(std::max<std::size_t>(line.size(), 28), ' ');
    err_ << '\r' << line << " [" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << rows
         << " rows" << std::flush;
  }

  std::ostream& err_;
  std::string name_;
  std::int64_t size_ = 0;
};

}  // namespace

int ImportRebrickableCommand(const std::string& folder, const std::string& database_path, bool progress,
                             std::ostream& out, std::ostream& err) {
  TerminalProgress bar(err);
  try {
    const ImportCounts counts = ImportRebrickable(folder, database_path, progress ? &bar : nullptr);
    out << folder << ": " << counts.rows << " rows from " << counts.files << " files -> " << database_path << '\n';
    return 0;
  } catch (const std::exception& e) {
    // The bar's line may still be open, so the message starts on a line of its own.
    if (progress) err << '\n';
    err << "quarvel-convert: " << MessageWithFile(e, ": ") << "; the database is as it was\n";
    return 1;
  }
}

int RebrickableInfoCommand(const std::string& database_path, std::ostream& out) {
  // A missing database or one of another version throws here, before anything is printed, and is
  // left to the caller.
  Catalogue catalogue(database_path);
  const CatalogueInfo info = catalogue.Info();
  out << database_path << '\n'
      << "imported " << info.imported << ": " << info.sets << " sets, " << info.parts << " parts, " << info.colors
      << " colours\n";
  for (const CatalogueInfo::File& file : info.files) {
    out << "  " << file.name << " of " << file.date << ", " << file.rows << " rows\n";
  }
  return 0;
}

void PrepareSetBatch(Catalogue& catalogue, const std::string& number, std::optional<std::int64_t> version,
                     const std::string& output_folder, PageBatch& batch) {
  if (!output_folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(PathFromUtf8(output_folder), error);
  }
  // Throws for an unknown set while batch is still unchanged. Shared, so that copies of the opener
  // below use the one set.
  auto set = std::make_shared<CatalogueSet>(catalogue.FindSet(number, version));
  // The page name follows the folder's own style: C:\out gets a backslash, out gets a slash, and a
  // folder that already ends in either gets none.
  const char separator = output_folder.find('\\') != std::string::npos ? '\\' : '/';
  const bool bare = output_folder.empty() || output_folder.back() == '/' || output_folder.back() == '\\';
  batch.pages = {output_folder + (bare ? "" : std::string(1, separator)) + set->number};
  const bool extras = batch.options.place_extras;
  // catalogue is held by reference and must outlive the batch, while extras is fixed now, so
  // place_extras has to be set before this call. The set is copied from, not moved, so the opener
  // can be called again.
  batch.open_source = [set, extras, &catalogue](PartLibrary& library) {
    XmlInventory inventory = MakeRebrickableInventory(set->lots, &catalogue, library, extras);
    inventory.notes.sections.push_back({"MINIFIGURES AND SUB-SETS WITHOUT PARTS", set->unexpanded});
    return InventoryRowSource(std::move(inventory), set->name);
  };
}

}  // namespace quarvel
