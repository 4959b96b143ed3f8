// quarvel-convert: converts inventory pages from the command line, for batch
// use and scripts, with the same engine and settings as the desktop program.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/program_identity.h"
#include "app/settings_file.h"
#include "axis_argument.h"
#include "empty_values.h"
#include "page_batch.h"
#include "convert/conversion_run.h"
#include "convert/errors.h"

namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& message) {
  std::cerr << "quarvel-convert: " << message << " (see --help)\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quarvel;
  CLI::App app{
      "Converts saved set inventory pages, BrickLink XML inventories and BrickStore documents into LDraw models, "
      "piece lists and reports."};
  app.set_version_flag("--version", std::string("quarvel-convert ") + kProgramVersion);

  std::vector<std::string> pages;
  std::string x_arg = "random:400", y_arg = "increment:0", z_arg = "random:400";
  std::string pieces = "one";
  bool gray = false, favorites = false, quiet = false;
  std::optional<std::string> settings_file, parts_list, favorites_file, author;
  std::optional<std::uint64_t> seed;

  app.add_option("PAGE", pages, "Saved inventory pages (.htm), BrickLink XML (.xml) or BrickStore (.bsx) files")
      ->required();
  app.add_option("--x", x_arg, "X axis: MODE[:STEP], MODE increment or random, STEP 0..2000")->capture_default_str();
  app.add_option("--y", y_arg, "Y axis: MODE[:STEP]")->capture_default_str();
  app.add_option("--z", z_arg, "Z axis: MODE[:STEP]")->capture_default_str();
  app.add_option("--pieces", pieces, "one piece per part row, or one per piece")
      ->check(CLI::IsMember({"one", "more"}))
      ->capture_default_str();
  app.add_flag("--gray", gray, "Gray pieces");
  app.add_flag("--favorites", favorites, "Also write the MLCad favourites file at the FavoritesPath setting");
  app.add_option("--settings", settings_file, "Read the eight settings from FILE instead of Quarvel.ini")
      ->check(CLI::ExistingFile);
  app.add_option("--parts-list", parts_list, "Override PartsListPath");
  app.add_option("--favorites-file", favorites_file, "Override FavoritesPath");
  app.add_option("--author", author, "Override Author");
  app.add_option("--seed", seed, "Seed the random generator (same seed, same output)");
  app.add_flag("--quiet", quiet, "Print nothing on success");
  unsigned jobs = DefaultJobs();
  app.add_option("--jobs,-j", jobs, "Convert up to N pages at once (default: the number of cores)")
      ->check(CLI::Range(1u, 1024u))
      ->capture_default_str();

  // Every option that takes a value, for "--name=" with an empty one.
  const std::set<std::string> value_options = {"x",          "y",              "z",      "pieces", "settings",
                                               "parts-list", "favorites-file", "author", "seed",   "jobs"};
  const EmptyValues empty = TakeEmptyValues(std::vector<std::string>(argv + 1, argv + argc), value_options);
  try {
    std::vector<std::string> reversed(empty.Rest.rbegin(), empty.Rest.rend());  // the order the parser takes
    app.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }

  for (const std::string& name : empty.Names) {
    if (name == "author") author = std::string();
    else return UsageError("--" + name + ": empty value");
  }

  TConversionOptions options;
  const TPlacementOptions defaults;
  const auto x = ParseAxisArgument(x_arg, defaults.AxisX);
  const auto y = ParseAxisArgument(y_arg, defaults.AxisY);
  const auto z = ParseAxisArgument(z_arg, defaults.AxisZ);
  if (!x) return UsageError("--x: bad MODE[:STEP] '" + x_arg + "'");
  if (!y) return UsageError("--y: bad MODE[:STEP] '" + y_arg + "'");
  if (!z) return UsageError("--z: bad MODE[:STEP] '" + z_arg + "'");
  options.Placement = {*x, *y, *z, gray ? TColorMode::GrayPieces : TColorMode::ColorPieces};
  options.PiecesMode = pieces == "more" ? TPiecesMode::MorePieces : TPiecesMode::OnePiece;
  options.CreateFavorites = favorites;

  TSettings settings;
  PartsIndex parts;
  const std::string settings_path = settings_file.value_or(SettingsFilePath());
  try {
    LoadSettings(settings, StartupDefaults(), settings_path);
  } catch (const Error& e) {
    std::cerr << "quarvel-convert: " << MessageWithFile(e, ": ") << '\n';
    return 1;
  }
  if (parts_list) settings.PartsListPath = *parts_list;
  if (favorites_file) settings.FavoritesPath = *favorites_file;
  if (author) settings.Author = *author;
  try {
    parts.LoadPartsIndex(settings.PartsListPath, RealFileSystem());
  } catch (const Error& e) {
    std::cerr << "quarvel-convert: " << MessageWithFile(e, ": ") << '\n';
    return 1;
  }
  // The run goes on as it always has, but every part will come out missing;
  // say why once, before the pages.
  if (!RealFileSystem().FileExists(settings.PartsListPath)) {
    std::cerr << "warning: no parts list at " << settings.PartsListPath << ": every part will be reported missing\n";
  }

  ColorTable colors;
  colors.FillColorTable();
  TPageBatch batch{pages, options, settings.FavoritesPath, settings.Author, seed.value_or(RandomSource::ClockSeed()),
                   quiet, jobs};
  return ConvertPages(batch, parts, colors, RealFileSystem(), std::cout, std::cerr);
}
