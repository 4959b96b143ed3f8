// SPDX-License-Identifier: GPL-3.0-or-later
// quarvel-convert: converts inventory pages from the command line, for batch
// use and scripts, with the same engine and settings as the desktop program.
#include <CLI/CLI.hpp>

#include <array>
#include <memory>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ldraw_library_folder.h"
#include "app/data_folder.h"
#include "app/program_identity.h"
#include "app/settings_file.h"
#include "axis_argument.h"
#include "convert/catalogue/catalogue.h"
#include "command_line.h"
#include "convert/conversion_run.h"
#include "convert/files/errors.h"
#include "convert/files/text_file.h"
#include "convert/render/png_file.h"
#include "empty_values.h"
#include "page_batch.h"
#include "freed_memory.h"
#include "rebrickable_commands.h"
#include "run_signals.h"
#include "terminal.h"

namespace quarvel {
namespace {

// Runs one command per call: import the Rebrickable database, describe it, convert a set from it,
// or convert page files. ParseArguments turns the command line into an Arguments value or a status
// to end with. For a conversion, main then has LoadSetup read the settings and parts index,
// gathers everything into a PageBatch and passes it to ConvertPages. The batch gets plain pointers
// to the LDraw library and the catalogue, whose owners are locals of main and so outlive the
// conversion. Usage errors end with status 2, exceptions that reach main's handler with 1.
constexpr int kUsageError = 2;
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

// The three axis options and the axis each sets.
struct AxisOption {
  const char* name;
  // A pointer to member, so that one loop can read an axis's default from one PlacementOptions and
  // write the parsed value into the same field of another.
  AxisSetting PlacementOptions::*axis;
  const char* help;
};
constexpr AxisOption kAxisOptions[] = {
    {"x", &PlacementOptions::axis_x, "X axis: MODE[:STEP], MODE increment or random, STEP 0..2000"},
    {"y", &PlacementOptions::axis_y, "Y axis: MODE[:STEP]"},
    {"z", &PlacementOptions::axis_z, "Z axis: MODE[:STEP]"},
};

// What the command line asked for. An optional without a value means that the option was not
// given, which differs from an empty value: "--author=" stores an empty string, and LoadSetup then
// replaces the author from the settings with it.
struct Arguments {
  std::vector<std::string> pages;
  ConversionOptions options;
  bool quiet = false;
  bool no_clobber = false;
  std::optional<std::string> settings_file, parts_list, favorites_file, author;
  // Kept as text: ParseSeed tests it, and the usage error quotes it as typed.
  std::optional<std::string> seed;
  std::optional<std::string> picture;
  unsigned jobs = DefaultJobs();
  // The Rebrickable database's commands.
  std::optional<std::string> import_folder, set_number, output_dir;
  std::optional<std::int64_t> set_version;
  bool database_info = false;
};

// Digits only, within the unsigned 64-bit range: never wrapped or clamped.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars accepts no sign and no leading space, and it reports a number
  // that is too large as an error. So "-1", " 7" and "18446744073709551616" give nothing; "12abc"
  // stops early and is refused by the comparison with end.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

// Prints the message and hands back the status, so ParseArguments can refuse a command line with a
// single return; the int becomes a filled optional there.
int UsageError(const std::string& message) {
  std::cerr << "quarvel-convert: " << message << " (see --help)\n";
  return kUsageError;
}

// Fills arguments from the command line. Returns the status to end with
// when the program should end here (help, version, a usage error).
std::optional<int> ParseArguments(int argc, char** argv, Arguments& arguments) {
  CLI::App app{
      "Converts saved set inventory pages, BrickLink XML inventories and BrickStore documents into LDraw models, "
      "piece lists and reports."};
  app.set_version_flag("--version", std::string("quarvel-convert ") + kProgramVersion + "\n" + kVersionNotice);

  // These defaults serve twice: as the axis texts shown in the help, and as the source of the step
  // when an axis is given without one.
  const PlacementOptions defaults;
  // The parser keeps references to these texts and to the locals below and fills them during
  // parse, so they must stay in place until then. The array has a fixed size, so its elements do
  // not move as options are added.
  std::array<std::string, std::size(kAxisOptions)> axis_texts;
  std::string pieces = "one";
  bool gray = false;
  app.add_option("PAGE", arguments.pages,
                 "Saved inventory pages (.htm), BrickLink XML (.xml), BrickStore (.bsx) or Rebrickable part list "
                 "(.csv) files");
  for (std::size_t i = 0; i < std::size(kAxisOptions); ++i) {
    axis_texts[i] = AxisArgumentText(defaults.*kAxisOptions[i].axis);
    app.add_option(std::string("--") + kAxisOptions[i].name, axis_texts[i], kAxisOptions[i].help)
        ->capture_default_str();
  }
  app.add_option("--pieces", pieces, "one piece per part row, or one per piece")
      ->check(CLI::IsMember({"one", "more"}))
      ->capture_default_str();
  app.add_flag("--gray", gray, "Gray pieces");
  app.add_flag("--extras", arguments.options.place_extras,
               "Also place the extra lots (spare parts) of BrickLink XML, BrickStore and Rebrickable inventories");
  std::string layout = "per-axis";
  app.add_option("--layout", layout,
                 "per-axis: as the X, Y and Z options say; tray: flat in rows, sorted by colour, "
                 "kind and size")
      ->check(CLI::IsMember({"per-axis", "tray"}))
      ->capture_default_str();
  app.add_option("--picture", arguments.picture, "Also draw the model into FILE.png (one page only)");
  app.add_flag("--favorites", arguments.options.create_favorites,
               "Also write the MLCad favourites file at the FavoritesPath setting");
  app.add_option("--settings", arguments.settings_file, "Read the eight settings from FILE instead of Quarvel.ini")
      ->check(CLI::Validator(
          // The program's own test, which takes UTF-8 names on every platform;
          // a folder there is refused when it is read, as what it is.
          [](std::string& path) {
            // The parser takes an empty string from a validator as acceptance and any other text
            // as the error message.
            return RealFileSystem().PathExists(path) ? std::string() : "File does not exist: " + path;
          },
          "FILE"));
  app.add_option("--parts-list", arguments.parts_list, "Override PartsListPath");
  app.add_option("--favorites-file", arguments.favorites_file, "Override FavoritesPath");
  app.add_option("--author", arguments.author, "Override Author");
  app.add_option("--seed", arguments.seed, "Seed the random generator (same seed, same output)");
  app.add_flag("--quiet", arguments.quiet, "Print nothing on success");
  app.add_flag("--no-clobber", arguments.no_clobber, "Fail a page whose model already exists, writing nothing");
  app.add_option("--set", arguments.set_number,
                 "Convert the set NUMBER (9120 means 9120-1) from the imported Rebrickable database");
  app.add_option("--set-version", arguments.set_version, "The set's inventory version (default: its latest)")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1000000}));
  app.add_option("--output-dir", arguments.output_dir, "Write a set's outputs into DIR (default: the current folder)");
  app.add_option("--import-rebrickable", arguments.import_folder,
                 "Import Rebrickable's CSV downloads (.csv.gz or .csv) from DIR into the database");
  app.add_flag("--rebrickable-info", arguments.database_info,
               "Say when the Rebrickable database was imported and how many sets, parts and colours it has");
  app.add_option("--jobs,-j", arguments.jobs, "Convert up to N pages at once (default: the number of cores)")
      ->check(CLI::Range(1u, 1024u))
      ->capture_default_str();

  // Every option that takes a value, for "--name=" with an empty one.
  const std::set<std::string> value_options = {"x",
                                               "y",
                                               "z",
                                               "pieces",
                                               "layout",
                                               "picture",
                                               "settings",
                                               "parts-list",
                                               "favorites-file",
                                               "author",
                                               "seed",
                                               "jobs",
                                               "set",
                                               "set-version",
                                               "output-dir",
                                               "import-rebrickable"};
  // Comes before the parse because the help, the version and usage errors are printed from here
  // on, and their text is to reach the console as UTF-8 too.
  UseUtf8Console();
  const std::vector<std::string> args = Utf8Arguments(argc, argv);
  // The program's name comes first in args and is skipped. A new option that takes a value has to
  // be listed in value_options as well, or its "--name=" form stays in rest and goes to the
  // parser.
  const EmptyValues empty = TakeEmptyValues(std::vector<std::string>(args.begin() + 1, args.end()), value_options);
  try {
    std::vector<std::string> reversed(empty.rest.rbegin(), empty.rest.rend());  // the order the parser takes
    app.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    // Prints the help and returns its status. This exception and CallForVersion derive from
    // ParseError, so their handlers must stay ahead of that one, or asking for help would end as a
    // usage error.
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }

  // Of the options taken out above, only the author may be empty. This runs after the parse, so
  // "--author=" wins over an "--author NAME" in the same command line, whichever came first.
  for (const std::string& name : empty.names) {
    if (name == "author")
      arguments.author = std::string();
    else
      return UsageError("--" + name + ": empty value");
  }
  // An empty path would quietly mean no parts list, or a favourites file
  // that cannot be written, for every page.
  for (const auto& [name, value] :
       {std::pair{"parts-list", &arguments.parts_list}, std::pair{"favorites-file", &arguments.favorites_file},
        std::pair{"picture", &arguments.picture}}) {
    if (*value && (*value)->empty()) return UsageError(std::string("--") + name + ": empty value");
  }
  // Refusing a bad seed here is what lets main dereference the result of ParseSeed without a test
  // of its own.
  if (arguments.seed && !ParseSeed(*arguments.seed)) {
    return UsageError("--seed: not a whole number from 0 to 18446744073709551615: '" + *arguments.seed + "'");
  }
  for (std::size_t i = 0; i < std::size(kAxisOptions); ++i) {
    const AxisOption& option = kAxisOptions[i];
    // An axis that was not given still holds the default text from above and is parsed like any
    // other. "random" alone takes the step of that axis's default, while "random:40" sets 40.
    const auto axis = ParseAxisArgument(axis_texts[i], defaults.*option.axis);
    if (!axis) return UsageError(std::string("--") + option.name + ": bad MODE[:STEP] '" + axis_texts[i] + "'");
    arguments.options.placement.*option.axis = *axis;
  }
  // Counts kinds of command, not values: three pages add 1, and a set together with pages makes 2.
  // Since exactly one kind is let through, main can test for them one after another without
  // looking for combinations.
  const int commands = (arguments.import_folder ? 1 : 0) + (arguments.database_info ? 1 : 0) +
                       (arguments.set_number ? 1 : 0) + (arguments.pages.empty() ? 0 : 1);
  if (commands == 0) return UsageError("PAGE is required");
  if (commands > 1) return UsageError("pages, --set, --import-rebrickable and --rebrickable-info go one at a time");
  if ((arguments.set_version || arguments.output_dir) && !arguments.set_number) {
    return UsageError("--set-version and --output-dir go with --set");
  }
  // Expanded before the picture test, so that a pattern matching two files is refused there as two
  // pages.
  arguments.pages = ExpandPagePatterns(arguments.pages);
  // Also refuses a picture with --set or a database command, as the page list is empty then. main
  // relies on this when it takes the first page's name for the picture.
  if (arguments.picture && arguments.pages.size() != 1) return UsageError("--picture: takes one page");
  // The parser has let only the listed words through, so a layout other than "tray" is "per-axis";
  // the same holds for the pieces below.
  arguments.options.layout = layout == "tray" ? Layout::Tray : Layout::PerAxis;
  arguments.options.placement.color_mode = gray ? ColorMode::GrayPieces : ColorMode::ColorPieces;
  arguments.options.pieces_mode = pieces == "more" ? PiecesMode::MorePieces : PiecesMode::OnePiece;
  return std::nullopt;
}

// The settings file at settings_path with the command line's overrides, and
// the parts index they name. Raises.
void LoadSetup(const Arguments& arguments, const std::string& settings_path, Settings& settings, PartsIndex& parts) {
  LoadSettings(settings, ConversionDefaults(), settings_path);
  // The settings file may come from Windows; the command line's paths are
  // this machine's already.
  settings = WithNativePaths(settings);
  if (arguments.parts_list) settings.parts_list_path = *arguments.parts_list;
  if (arguments.favorites_file) settings.favorites_path = *arguments.favorites_file;
  if (arguments.author) settings.author = *arguments.author;
  // Has to follow the overrides, or --parts-list would change the path without changing the list
  // that is read.
  parts.LoadPartsIndex(settings.parts_list_path, RealFileSystem());
  // The run goes on all the same, but every part will come out missing; say
  // why once, before the pages.
  if (!RealFileSystem().FileExists(settings.parts_list_path)) {
    std::cerr << "warning: no parts list at " << settings.parts_list_path << ": every part will be reported missing\n";
  }
}

// Whether everything printed reached standard output (not a full disk, not a
// closed pipe); says so on standard error when it did not.
bool StandardOutputWritten() {
  // Text still in the buffer can fail as late as this flush, and a stream that failed earlier
  // stays failed, so one test covers all earlier output. It has to come after the last print.
  if (std::cout.flush()) return true;
  std::cerr << "quarvel-convert: cannot write to standard output\n";
  return false;
}

}  // namespace
}  // namespace quarvel

int main(int argc, char** argv) {
  using namespace quarvel;
  try {
    Arguments arguments;
    if (const std::optional<int> status = ParseArguments(argc, argv, arguments)) return *status;
    const std::string database = RebrickableDatabasePath();
    // Both database commands return before the settings and the parts index are read, so they need
    // neither.
    if (arguments.import_folder) {
      const int status = ImportRebrickableCommand(*arguments.import_folder, database,
                                                  !arguments.quiet && StandardErrorIsTerminal(), std::cout, std::cerr);
      // Lost output turns even a successful import into status 1, so that a script does not take a
      // cut-off report for a whole one.
      return StandardOutputWritten() ? status : 1;
    }
    if (arguments.database_info) return RebrickableInfoCommand(database, std::cout);
    Settings settings;
    PartsIndex parts;
    const std::string settings_path = arguments.settings_file.value_or(SettingsFilePath());
    LoadSetup(arguments, settings_path, settings, parts);
    ColorTable colors;
    colors.FillColorTable();
    // Taken once for the whole run and handed over in the batch. A seed from the command line was
    // tested in ParseArguments, so the dereference always finds a value.
    const std::uint64_t seed = arguments.seed ? *ParseSeed(*arguments.seed) : RandomSource::ClockSeed();
    // The values are matched by position, so a change to the members of PageBatch has to be
    // followed here. The library and the catalogue are set further down, once they have been
    // loaded.
    PageBatch batch{arguments.pages,
                    arguments.options,
                    settings.favorites_path,
                    settings.author,
                    seed,
                    arguments.quiet,
                    arguments.jobs,
                    arguments.no_clobber,
                    InputsBesidePages(settings.parts_list_path, settings_path),
                    nullptr,
                    nullptr,
                    {}};
    // The LDraw library a tray or a picture reads, read once for all pages.
    std::shared_ptr<LdrawLibrary> ldraw;
    // The picture belongs in this condition because the drawing at the end dereferences ldraw
    // whatever the layout is.
    if (arguments.options.layout == Layout::Tray || arguments.picture) {
      ldraw = LdrawLibraryFor(settings.parts_list_path);
      batch.ldraw = ldraw.get();
    }
    // A picture that cannot be written fails the run before its page is.
    if (arguments.picture) RequirePngWriter();
    // Part lists name Rebrickable's ids, which the database explains; a
    // program without one still converts them, with every colour unmapped.
    std::unique_ptr<Catalogue> catalogue;
    // For a set the database is the source, so failing to open it ends the run through the handler
    // at the end. For pages it only adds to what is known: an Error becomes a warning, and the run
    // goes on without a catalogue.
    if (arguments.set_number) {
      catalogue = std::make_unique<Catalogue>(database);
      PrepareSetBatch(*catalogue, *arguments.set_number, arguments.set_version, arguments.output_dir.value_or(""),
                      batch);
    } else if (RealFileSystem().FileExists(database)) {
      try {
        catalogue = std::make_unique<Catalogue>(database);
      } catch (const Error& e) {
        std::cerr << "warning: " << MessageWithFile(e, ": ") << '\n';
      }
    }
    batch.rebrickable = catalogue.get();
    PrepareRunSignals();
    // Set before the first page is converted, so that it covers the buffers of the whole run.
    KeepFreedMemoryForReuse();
    int status = ConvertPages(batch, parts, colors, RealFileSystem(), std::cout, std::cerr);
    // The picture is drawn from the model file read back from disk, so it needs a run that ended
    // with status 0. A failure while drawing throws and gives status 1, with the model already
    // written.
    if (status == 0 && arguments.picture) {
      const std::string model = DeriveOutputNames(arguments.pages.front()).output_base + ".ldr";
      WritePng(*arguments.picture, RenderScene(ReadModelScene(model, RealFileSystem(), ldraw->geometry), ldraw->colors,
                                               kPictureWidth, kPictureHeight));
    }
    return StandardOutputWritten() ? status : 1;
  } catch (const std::exception& e) {
    std::cerr << "quarvel-convert: " << MessageWithFile(e, ": ") << '\n';
    return 1;
  }
}
