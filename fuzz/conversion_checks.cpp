// SPDX-License-Identifier: GPL-3.0-or-later
// Each input is converted three times over fresh in-memory files: twice
// alike to compare the bytes, once with a failing file operation to compare
// what is left. The outputs of the good run are then read back line by line
// and matched against each other.
#include "conversion_checks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/files/errors.h"
#include "convert/output/output_files.h"
#include "convert/placement/tray_check.h"
#include "convert/placement/tray_layout.h"
#include "fuzz_check.h"
#include "support/faulty_file_system.h"
#include "support/memory_file_system.h"

namespace quarvel::fuzzing {
namespace {

constexpr const char* kFolder = "sets/";
constexpr const char* kFavoritesPath = "ldraw/MLC_Favorites.txt";
constexpr const char* kPartsListPath = "ldraw/parts.lst";
// A part the list leaves out but the parts folder has, under a new number.
constexpr const char* kMovedPartPath = "ldraw/parts/3023.dat";
constexpr const char* kMovedPartTitle = "0 ~Moved to 3023b\r\n";
// The same file with a title that gives no new number.
constexpr const char* kPlainPartTitle = "0 Plate 1 x 2\r\n";
constexpr const char* kAuthor = "Fuzz";
// Big enough for every seed page in both pieces modes, small enough that a
// quantity of two billion stops early with "Disk full".
constexpr std::size_t kFileSizeLimit = 64 * 1024;
// Parts of the example pages, some others, and a line without ".dat", whose
// entry ".DAT" makes a row without a part number count as found.
constexpr const char* kPartsList =
    "2412b.dat Tile 1 x 2 Grille\n3001.dat Brick 2 x 4\n3003.dat Brick 2 x 2\n3004.dat Brick 1 x 2\n"
    "3020.dat Plate 2 x 4\n3062b.dat Brick 1 x 1 Round\n3068b.dat Tile 2 x 2\n3794b.dat Plate 1 x 2\n"
    "4070.dat Brick 1 x 1 with Headlight\n30413.dat Panel 1 x 4 x 1\nparts list end\n";
constexpr int kCodes[] = {2, 3, 4, 5, 100, 101, 106, 32};

struct Library {
  Library() {
    testing::MemoryFileSystem files;
    files.AddFolder("ldraw");
    files.WriteFile(kPartsListPath, kPartsList);
    // A part of the example set that only the unofficial folder has.
    files.AddFolder("ldraw/Unofficial");
    files.AddFolder("ldraw/Unofficial/parts");
    files.WriteFile("ldraw/Unofficial/parts/3010.dat", "0 Brick 1 x 4\r\n");
    parts.LoadPartsIndex(kPartsListPath, files);
    colors.FillColorTable();
  }
  PartsIndex parts;
  ColorTable colors;
};

Library& SharedLibrary() {
  static Library library;
  return library;
}

struct Outcome {
  bool ok = false;
  bool injected = false;  // the chosen operation failed
  std::string failed_path;
  std::string error;  // message and file
  int code = 0;       // of an input/output error
  ConversionSummary summary;
  std::map<std::string, std::string> files;
  std::int64_t operations = 0;
};

std::string InputPath(const ConversionCase& c) { return kFolder + c.input_name; }

// The outputs in the order the run puts them in place.
std::vector<std::string> Outputs(const ConversionCase& c) {
  const std::string base = DeriveOutputNames(InputPath(c)).output_base;
  std::vector<std::string> outputs{base + ".ldr", base + ".inv"};
  if (c.options.create_favorites) outputs.push_back(kFavoritesPath);
  outputs.push_back(base + ".txt");
  return outputs;
}

testing::MemoryFileSystem StartingFiles(const ConversionCase& c, const char* moved_part_title = kMovedPartTitle) {
  testing::MemoryFileSystem files;
  files.AddFolder("sets");
  files.AddFolder("ldraw");
  files.AddFolder("ldraw/parts");
  files.WriteFile(kMovedPartPath, moved_part_title);
  files.SetFileSizeLimit(kFileSizeLimit);
  files.SetReadChunk(c.read_chunk);
  files.WriteFile(InputPath(c), c.input);
  if (c.earlier_outputs) {
    const std::string base = DeriveOutputNames(InputPath(c)).output_base;
    for (const std::string& path : {base + ".ldr", base + ".inv", base + ".txt", std::string(kFavoritesPath)}) {
      files.WriteFile(path, "earlier " + path + "\r\n");
    }
  }
  return files;
}

Outcome Convert(const ConversionCase& c, std::int64_t fail_at, int code,
                const char* moved_part_title = kMovedPartTitle) {
  testing::MemoryFileSystem files = StartingFiles(c, moved_part_title);
  testing::FaultyFileSystem faulty(fail_at, code, files);
  Library& library = SharedLibrary();
  RandomSource random;
  random.Seed(c.seed);
  const std::string favorites = kFavoritesPath, author = kAuthor;
  std::string document;
  ConversionContext context{library.parts, library.colors, random, faulty, favorites, author, document};
  Outcome outcome;
  try {
    outcome.summary = RunConversion(InputPath(c), c.options, context);
    outcome.ok = true;
  } catch (const InOutError& e) {
    outcome.error = MessageWithFile(e, ": ");
    outcome.code = e.Code();
  } catch (const Error& e) {
    outcome.error = MessageWithFile(e, ": ");
  }
  outcome.injected = faulty.Failed();
  outcome.failed_path = faulty.FailedPath();
  outcome.files = files.Contents();
  outcome.operations = faulty.Operations();
  return outcome;
}

// The lines of an output; every one must end in CR LF, and no CR or LF may
// stand anywhere else.
std::vector<std::string_view> CrLfLines(const std::string& bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    FUZZ_REQUIRE(lf != std::string::npos);
    FUZZ_REQUIRE(lf > start && bytes[lf - 1] == '\r');
    const std::string_view line(bytes.data() + start, lf - 1 - start);
    FUZZ_REQUIRE(line.find('\r') == std::string_view::npos);
    lines.push_back(line);
    start = lf + 1;
  }
  return lines;
}

struct Model {
  std::int64_t titles = 0;
  std::string_view last_title;
  std::vector<std::string_view> piece_lines;    // "1 ..." of the found pieces
  std::vector<std::string_view> missing_lines;  // "0 ... missing" of the others
  std::vector<bool> found;                      // per placed piece, in order
};

bool IsHeaderBlock(const std::vector<std::string_view>& lines, std::size_t i, const std::string& name_line) {
  return i + 6 < lines.size() && lines[i].starts_with("0 ") && lines[i + 1] == name_line &&
         lines[i + 2] == std::string("0 Author: ") + kAuthor && lines[i + 3] == "0 Unofficial Model" &&
         lines[i + 4] == "0 ROTATION CENTER 0 0 0 1 \"Custom\" " && lines[i + 5] == "0 ROTATION CONFIG 0 0";
}

Model ReadModel(const std::vector<std::string_view>& lines, const std::string& model_name) {
  Model model;
  FUZZ_REQUIRE(!lines.empty() && lines.back() == "0");
  const std::string name_line = "0 Name: " + model_name + ".ldr";
  for (std::size_t i = 0; i + 1 < lines.size();) {
    if (IsHeaderBlock(lines, i, name_line)) {
      ++model.titles;
      model.last_title = lines[i].substr(2);
      i += 6;
      continue;
    }
    const std::string_view line = lines[i++];
    if (line.starts_with("1 ")) {
      model.piece_lines.push_back(line);
      model.found.push_back(true);
    } else {
      FUZZ_REQUIRE(line.starts_with("0 ") && line.ends_with("   missing"));
      model.missing_lines.push_back(line);
      model.found.push_back(false);
    }
  }
  return model;
}

// A block of the report's end: "HEADING = N", N lines, a separator.
std::size_t SkipCountedBlock(const std::vector<std::string_view>& report, std::size_t i, std::string_view heading) {
  if (i >= report.size() || !report[i].starts_with(heading)) return i;
  const std::string_view count = report[i].substr(heading.size());
  FUZZ_REQUIRE(!count.empty() && count.size() < 10 && count.find_first_not_of("0123456789") == std::string_view::npos);
  const std::size_t n = std::stoul(std::string(count));
  FUZZ_REQUIRE(n > 0 && i + n + 1 < report.size() && report[i + n + 1] == kReportSeparator);
  return i + n + 2;
}

// "N lot(s), P piece(s)" as the section blocks count.
std::pair<std::int64_t, std::int64_t> LotsAndPieces(std::string_view text) {
  const auto number = [&text]() {
    const std::size_t digits = text.find_first_not_of("0123456789");
    FUZZ_REQUIRE(digits != 0 && digits != std::string_view::npos && digits < 19);
    const std::int64_t n = std::stoll(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    return n;
  };
  const std::int64_t lots = number();
  FUZZ_REQUIRE(text.starts_with(lots == 1 ? " lot, " : " lots, "));
  text.remove_prefix(lots == 1 ? 6 : 7);
  const std::int64_t pieces = number();
  FUZZ_REQUIRE(text == (pieces == 1 ? " piece" : " pieces"));
  return {lots, pieces};
}

// A block of lots left out: "HEADING = N lots, P pieces: why", N lines, a
// separator; adds its counts to left_out.
std::size_t SkipSectionBlock(const std::vector<std::string_view>& report, std::size_t i, std::string_view heading,
                             std::pair<std::int64_t, std::int64_t>& left_out, std::int64_t* pieces_of_block = nullptr) {
  if (i >= report.size() || !report[i].starts_with(heading)) return i;
  const std::string_view counts = report[i].substr(heading.size());
  const std::size_t why = counts.find(": ");
  FUZZ_REQUIRE(why != std::string_view::npos);
  const auto [lots, pieces] = LotsAndPieces(counts.substr(0, why));
  FUZZ_REQUIRE(lots > 0 && i + static_cast<std::size_t>(lots) + 1 < report.size() &&
               report[i + static_cast<std::size_t>(lots) + 1] == kReportSeparator);
  left_out.first += lots;
  left_out.second += pieces;
  if (pieces_of_block != nullptr) *pieces_of_block = pieces;
  return i + static_cast<std::size_t>(lots) + 2;
}

// What a good run's report says was left out of the model.
struct LeftOut {
  std::int64_t extra_lots = 0;
  std::int64_t extra_pieces = 0;
  std::int64_t lots = 0;
  std::int64_t pieces = 0;
};

LeftOut CheckReport(const std::vector<std::string_view>& report, const std::vector<std::string_view>& pieces,
                    const Model& model, const ConversionSummary& summary) {
  // The body: a header and a separator per title, one row per placed piece.
  // No row can be a separator (its quantity column holds a digit or sign)
  // nor the header (rows are trimmed), so the first lone separator ends it.
  std::int64_t titles = 0;
  std::vector<std::string_view> rows;
  std::size_t i = 0;
  for (; i < report.size() && report[i] != kReportSeparator; ++i) {
    if (report[i] == kReportHeader && i + 1 < report.size() && report[i + 1] == kReportSeparator) {
      ++titles;
      ++i;
    } else {
      rows.push_back(report[i]);
    }
  }
  FUZZ_REQUIRE(titles == model.titles);
  FUZZ_REQUIRE(rows.size() == pieces.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // A found part the library has moved, or has as an unofficial part,
    // gets a note after its line.
    if (model.found[k]) {
      FUZZ_REQUIRE(rows[k] == pieces[k] || rows[k].starts_with(std::string(pieces[k]) + "   moved to ") ||
                   rows[k] == std::string(pieces[k]) + "   unofficial");
    }
  }
  // The end block: separator, summary, separator, missing list, separator.
  const std::size_t missing = model.missing_lines.size();
  FUZZ_REQUIRE(i + 7 + missing <= report.size());
  FUZZ_REQUIRE(report[i + 1] == "MODEL NAME = " + std::string(model.last_title));
  FUZZ_REQUIRE(report[i + 2] == "TOTAL PIECES = " + std::to_string(summary.total_pieces));
  FUZZ_REQUIRE(report[i + 3] == "DIFFERENT PARTS = " + std::to_string(summary.different_parts));
  FUZZ_REQUIRE(report[i + 4] == "MISSING PARTS = " + std::to_string(missing));
  FUZZ_REQUIRE(report[i + 5] == kReportSeparator);
  for (std::size_t k = 0; k < missing; ++k) {
    const std::string_view name = report[i + 6 + k];
    FUZZ_REQUIRE(name.size() <= PartsIndex::kNameLimit);
    FUZZ_REQUIRE(model.missing_lines[k].substr(2).starts_with(name));
  }
  i += 6 + missing;
  FUZZ_REQUIRE(report[i++] == kReportSeparator);
  // What an inventory file held that the model cannot show: each block's
  // count agrees with its lines.
  i = SkipCountedBlock(report, i, "BRICKLINK COLORS NOT MAPPED = ");
  i = SkipCountedBlock(report, i, "PRINTS PLACED AS THEIR PLAIN MOULD = ");
  i = SkipCountedBlock(report, i, "ITEMS NOT PLACED = ");
  // The lots of each section left out, and their sum.
  LeftOut left_out;
  std::pair<std::int64_t, std::int64_t> sum = {0, 0};
  i = SkipSectionBlock(report, i, "EXTRA ITEMS NOT PLACED = ", sum, &left_out.extra_pieces);
  left_out.extra_lots = sum.first;
  for (const char* heading :
       {"ALTERNATE ITEMS NOT PLACED = ", "COUNTERPART ITEMS NOT PLACED = ", "EXCLUDED LOTS NOT PLACED = "}) {
    i = SkipSectionBlock(report, i, heading, sum);
  }
  constexpr std::string_view kLeftOut = "LEFT OUT OF THE MODEL = ";
  if (sum.first > 0) {
    FUZZ_REQUIRE(i + 1 < report.size() && report[i].starts_with(kLeftOut) && report[i + 1] == kReportSeparator);
    FUZZ_REQUIRE(LotsAndPieces(report[i].substr(kLeftOut.size())) == sum);
    i += 2;
  }
  left_out.lots = sum.first;
  left_out.pieces = sum.second;
  FUZZ_REQUIRE(i == report.size());
  return left_out;
}

LeftOut CheckGoodRun(const ConversionCase& c, const Outcome& good) {
  const std::vector<std::string> outputs = Outputs(c);
  const auto output = [&](const std::string& path) -> const std::string& {
    const auto file = good.files.find(path);
    FUZZ_REQUIRE(file != good.files.end());
    return file->second;
  };
  const OutputNames names = DeriveOutputNames(InputPath(c));
  const Model model = ReadModel(CrLfLines(output(outputs.front())), names.model_name);
  const std::vector<std::string_view> pieces = CrLfLines(output(names.output_base + ".inv"));
  FUZZ_REQUIRE(model.piece_lines.size() + model.missing_lines.size() == pieces.size());
  FUZZ_REQUIRE(good.summary.missing_parts == static_cast<std::int64_t>(model.missing_lines.size()));
  if (c.options.pieces_mode == PiecesMode::OnePiece) {
    FUZZ_REQUIRE(good.summary.different_parts == static_cast<std::int64_t>(pieces.size()));
  }
  const LeftOut left_out = CheckReport(CrLfLines(output(outputs.back())), pieces, model, good.summary);
  if (c.options.place_extras) FUZZ_REQUIRE(left_out.extra_lots == 0);
  if (c.options.create_favorites) {
    const std::vector<std::string_view> favorites = CrLfLines(output(kFavoritesPath));
    FUZZ_REQUIRE(!favorites.empty() && favorites[0] == "[FAVORITES]");
    FUZZ_REQUIRE(favorites.size() - 1 == model.piece_lines.size());
    for (std::size_t k = 1; k < favorites.size(); ++k) {
      FUZZ_REQUIRE(model.piece_lines[k - 1].ends_with(" " + std::string(favorites[k])));
    }
  }
  return left_out;
}

// Pieces placed are the regular pieces, and the extras when asked for: the
// same input with the extras the other way places exactly the extra lots
// more or fewer, and leaves out the same other lots.
void CheckExtras(const ConversionCase& c, const Outcome& first, const LeftOut& first_left_out) {
  ConversionCase other = c;
  other.options.place_extras = !c.options.place_extras;
  const Outcome second = Convert(other, 0, 0);
  // Output that grows with the extras may fill a size-limited file.
  if (!second.ok) return;
  const LeftOut second_left_out = CheckGoodRun(other, second);
  const bool placed_first = c.options.place_extras;
  const LeftOut& without = placed_first ? second_left_out : first_left_out;
  const ConversionSummary& with = placed_first ? first.summary : second.summary;
  const ConversionSummary& plain = placed_first ? second.summary : first.summary;
  FUZZ_REQUIRE(with.total_pieces == plain.total_pieces + without.extra_pieces);
  FUZZ_REQUIRE(with.different_parts == plain.different_parts + without.extra_lots);
  const LeftOut& asked = placed_first ? first_left_out : second_left_out;
  FUZZ_REQUIRE(asked.lots == without.lots - without.extra_lots);
  FUZZ_REQUIRE(asked.pieces == without.pieces - without.extra_pieces);
}

// The colour code and part of a piece line "1 CODE X Y Z A B C D E F G H I PART".
std::pair<std::string, std::string> CodeAndPart(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string word, code, part;
  for (int i = 0; i < 14 && words >> word; ++i) {
    if (i == 1) code = word;
  }
  std::getline(words >> std::ws, part);
  return {code, part};
}

// The same page laid out as a tray: the same pieces, one group a colour,
// each group a comment, its pieces and a step. The library here has no part
// files, so every part has the default box; the layout itself is checked
// again on the same pieces with boxes of their own.
void CheckTrayRun(const ConversionCase& c, const Outcome& per_axis) {
  ConversionCase tray_case = c;
  tray_case.options.layout = Layout::Tray;
  const Outcome tray = Convert(tray_case, 0, 0);
  // The tray's report also names the parts placed at a default size, which
  // may fill a size-limited file the per-axis outputs fitted in.
  if (!tray.ok && tray.code == io_code::kDiskFull) return;
  FUZZ_REQUIRE(tray.ok);
  const OutputNames names = DeriveOutputNames(InputPath(c));
  FUZZ_REQUIRE(tray.files.at(names.output_base + ".inv") == per_axis.files.at(names.output_base + ".inv"));
  const std::vector<std::string_view> lines = CrLfLines(tray.files.at(names.output_base + ".ldr"));
  const Model axis_model = ReadModel(CrLfLines(per_axis.files.at(names.output_base + ".ldr")), names.model_name);
  std::multiset<std::pair<std::string, std::string>> expected, placed;
  for (const std::string_view line : axis_model.piece_lines) expected.insert(CodeAndPart(line));
  std::set<std::string> colours_done;
  std::string group;  // the colour of the open group, empty between groups
  std::vector<TrayPiece> pieces;
  for (const std::string_view line : lines) {
    if (line.starts_with("0 // ")) {
      FUZZ_REQUIRE(group.empty());
      group = std::string(line.substr(line.rfind('(') + 1));
      group.pop_back();
      FUZZ_REQUIRE(colours_done.insert(group).second);
    } else if (line == "0 STEP") {
      FUZZ_REQUIRE(!group.empty());
      group.clear();
    } else if (line.starts_with("1 ")) {
      const auto piece = CodeAndPart(line);
      FUZZ_REQUIRE(piece.first == group);
      placed.insert(piece);
      // A box of the part's own, from its name: sizes that vary, off centre.
      const std::size_t h = std::hash<std::string>{}(piece.second);
      Box box;
      const float low[3] = {-static_cast<float>(h % 97), -static_cast<float>(h % 29),
                            -static_cast<float>((h >> 8) % 41) - 0.5f};
      const float high[3] = {static_cast<float>((h >> 16) % 83) + 0.25f, 0.5f, static_cast<float>((h >> 24) % 61)};
      box.Add(low);
      box.Add(high);
      const auto order = static_cast<std::int64_t>(std::hash<std::string>{}(piece.first) % 5);
      pieces.push_back({piece.first, order, piece.second.substr(0, 1), piece.second, box});
    }
  }
  FUZZ_REQUIRE(group.empty());
  FUZZ_REQUIRE(placed == expected);
  FUZZ_REQUIRE(CheckTray(pieces, LayOutTray(pieces)).empty());
}

}  // namespace

ConversionCase DecodeConversionCase(const std::uint8_t* data, std::size_t size, std::string input_name) {
  const std::size_t trailer = std::min<std::size_t>(size, 4);
  std::uint8_t t[4] = {0, 0, 0, 0};
  std::copy(data + size - trailer, data + size, t);
  ConversionCase c;
  c.input.assign(reinterpret_cast<const char*>(data), size - trailer);
  c.input_name = std::move(input_name);
  const auto step = [](unsigned value) { return static_cast<std::int32_t>(std::min(value * 8u, 2000u)); };
  const auto mode = [&](int bit) { return (t[0] >> bit) & 1 ? AxisMode::Random : AxisMode::Increment; };
  c.options.pieces_mode = t[0] & 1 ? PiecesMode::MorePieces : PiecesMode::OnePiece;
  c.options.create_favorites = (t[0] >> 1) & 1;
  c.options.placement.color_mode = (t[0] >> 2) & 1 ? ColorMode::GrayPieces : ColorMode::ColorPieces;
  c.options.placement.axis_x = {mode(3), step(t[1])};
  c.options.placement.axis_y = {mode(4), step(t[1] ^ 0x55u)};
  c.options.placement.axis_z = {mode(5), step(t[1] ^ 0xaau)};
  c.earlier_outputs = (t[0] >> 6) & 1;
  c.read_chunk = (t[0] >> 7) & 1 ? 1 + t[1] % 7 : 1 << 16;
  c.seed = t[1];
  c.failure_choice = static_cast<std::uint16_t>(t[2] | t[3] << 8);
  // Shares a bit with the failure's choice; the other way is checked too.
  c.options.place_extras = (t[3] >> 4) & 1;
  return c;
}

void CheckConversion(const ConversionCase& c) {
  const Outcome first = Convert(c, 0, 0);
  const Outcome second = Convert(c, 0, 0);
  FUZZ_REQUIRE(first.ok == second.ok && first.error == second.error && first.files == second.files);
  FUZZ_REQUIRE(first.summary.total_pieces == second.summary.total_pieces &&
               first.summary.different_parts == second.summary.different_parts &&
               first.summary.missing_parts == second.summary.missing_parts);

  // All or nothing: a failed run leaves every file as it found it; a good
  // one changes exactly its outputs.
  const std::map<std::string, std::string> starting = StartingFiles(c).Contents();
  const std::vector<std::string> outputs = Outputs(c);
  if (first.ok) {
    std::map<std::string, std::string> expected = starting;
    for (const std::string& path : outputs) expected[path] = first.files.at(path);
    FUZZ_REQUIRE(first.files == expected);
    CheckExtras(c, first, CheckGoodRun(c, first));
    CheckTrayRun(c, first);
  } else {
    FUZZ_REQUIRE(first.files == starting);
  }

  // The same run with one of its file operations failing.
  FUZZ_REQUIRE(first.operations > 0);
  const std::int64_t fail_at = 1 + c.failure_choice % first.operations;
  const int code = kCodes[c.failure_choice >> 13];
  const Outcome failed = Convert(c, fail_at, code);
  FUZZ_REQUIRE(failed.injected);
  if (failed.failed_path == kMovedPartPath) {
    // The title of a moved part may fail to read: the run goes on without
    // the hint and ends as a run whose part file has no "moved to" title.
    // That need not be how the first run ended: the shorter report lines
    // let a size-limited file fill up in another output, or in none.
    Outcome plain = Convert(c, 0, 0, kPlainPartTitle);
    plain.files[kMovedPartPath] = kMovedPartTitle;
    FUZZ_REQUIRE(failed.ok == plain.ok && failed.error == plain.error && failed.files == plain.files);
    FUZZ_REQUIRE(failed.summary.total_pieces == plain.summary.total_pieces &&
                 failed.summary.different_parts == plain.summary.different_parts &&
                 failed.summary.missing_parts == plain.summary.missing_parts);
    if (!failed.ok) {
      FUZZ_REQUIRE(failed.files == starting);
      return;
    }
    std::map<std::string, std::string> expected = starting;
    for (const std::string& path : outputs) expected[path] = failed.files.at(path);
    FUZZ_REQUIRE(failed.files == expected);
    CheckGoodRun(c, failed);
    return;
  }
  FUZZ_REQUIRE(!failed.ok);
  FUZZ_REQUIRE(failed.code == code && failed.error.starts_with(InOutErrorText(code)));
  // A failed run leaves every file as it found it, also when the failure
  // comes while the outputs are put in place.
  FUZZ_REQUIRE(failed.files == starting);
}

}  // namespace quarvel::fuzzing
