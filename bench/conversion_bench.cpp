// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the conversion engine: loading a real parts list, and
// converting generated inventories of 2,000 rows and 12,000 pieces, as a page
// in each dialect and as a BrickLink XML file, in each pieces mode. Run with
// bench/run.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "convert/conversion_run.h"

namespace {

using namespace quarvel;

// QUARVEL_BENCH_DATA has to be a string literal from the build, since it is joined to the next
// literal at compile time.
const std::string kPartsList = QUARVEL_BENCH_DATA "/parts.lst";
constexpr int kRows = 2000;

// The folder is created on the first call and stays after the process ends, which lets later runs
// reuse the generated inputs.
std::filesystem::path WorkDir() {
  static const auto kDir = [] {
    auto d = std::filesystem::temp_directory_path() / "quarvel-bench";
    std::filesystem::create_directories(d);
    return d;
  }();
  return kDir;
}

// A page of kRows rows whose quantities add up to 12,000 pieces; every tenth
// part is not in the parts list.
std::string MakePage(bool explorer) {
  const char* colors[] = {"Red", "Blue", "White", "Black", "Yellow", "LtBluishGray", "TrLtBlue", "Tan"};
  std::string page = explorer ? "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                              : "<html><head><title>Inventory</title></head>\n";
  page += explorer ? "<H2 id=settitle>Benchmark Set</H2>\r\n" : "<h2 id=\"settitle\">Benchmark Set</h2>\n";
  for (int i = 0; i < kRows; ++i) {
    // 181 full cycles of 66 pieces plus a last run of 1 to 9 give 11,991 pieces.
    const std::string quantity = std::to_string(1 + (i % 11));  // 1..11, mean 6
    // Part numbers repeat after 900 rows. As 900 is a multiple of 10, a repeat keeps its prefix:
    // rows 9 and 909 are both x3009. The colour shifts by four, so part 3000 is Red in row 0,
    // Yellow in row 900 and Red again in row 1800.
    const std::string part = std::string(i % 10 == 9 ? "x" : "").append(std::to_string(3000 + i % 900));
    const std::string color = colors[i % 8];
    const std::string description = std::string("Brick 1 x ").append(std::to_string(i % 16));
    if (explorer) {
      page += "<TR bgColor=#eeeeee>\r\n  <TD>" + quantity + "</TD>\r\n  <TD><A href=\"/inv/parts/" + part + "\">" +
              part + "</A></TD>\r\n  <TD>" + color + "</TD>\r\n  <TD>" + description + "</TD>\r\n</TR>\r\n";
    } else {
      page += "<tr>\n<td>" + quantity + "</td><td><a href=\"/inv/parts/" + part + "\">" + part + "</a></td><td>" +
              color + "</td><td>" + description + "</td>\n</tr>\n";
    }
  }
  return page;
}

// The same 2,000 lots as a BrickLink XML file, with BrickLink colour ids.
std::string MakeXml() {
  // Same order as the colour names in MakePage, because both are indexed by i % 8. The part and
  // quantity formulas must match too, or the inputs stop describing the same lots.
  const char* colors[] = {"5", "7", "1", "11", "3", "86", "15", "2"};
  std::string xml = "<INVENTORY>\n";
  for (int i = 0; i < kRows; ++i) {
    const std::string part = std::string(i % 10 == 9 ? "x" : "").append(std::to_string(3000 + i % 900));
    xml += "<ITEM>\n<ITEMTYPE>P</ITEMTYPE>\n<ITEMID>" + part + "</ITEMID>\n<COLOR>" + colors[i % 8] +
           "</COLOR>\n<QTY>" + std::to_string(1 + (i % 11)) + "</QTY>\n</ITEM>\n";
  }
  return xml + "</INVENTORY>\n";
}

// The values index the names in InputPath and the labels in BM_Convert, so the order of all three
// must agree.
enum Input { kMozilla, kExplorer, kBrickLinkXml };

std::string InputPath(int input) {
  const char* names[] = {"mozilla.htm", "explorer.htm", "bricklink.xml"};
  const auto path = WorkDir() / names[input];
  // An existing file is used as it is. After a change to kRows or a generator, delete the old file
  // or the benchmark keeps reading the former bytes.
  if (!std::filesystem::exists(path)) {
    // Binary mode keeps the CR LF line ends unchanged. The temporary stream closes at the end of
    // this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << (input == kBrickLinkXml ? MakeXml() : MakePage(input == kExplorer));
  }
  return path.string();
}

void BM_LoadPartsIndex(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh index for each iteration, so its construction and destruction are timed along with
    // the load.
    PartsIndex index;
    index.LoadPartsIndex(kPartsList, RealFileSystem());
    benchmark::DoNotOptimize(index.PartsCount());
  }
  state.counters["lines"] = 22695;
}
BENCHMARK(BM_LoadPartsIndex)->Unit(benchmark::kMillisecond);

void BM_Convert(benchmark::State& state) {
  const int input = static_cast<int>(state.range(0));
  const bool more = state.range(1) == 1;
  PartsIndex index;
  index.LoadPartsIndex(kPartsList, RealFileSystem());
  ColorTable colors;
  colors.FillColorTable();
  RandomSource random;
  // Seeded once before the timed loop, so the random sequence runs on from one iteration to the
  // next.
  random.Seed(1);
  const std::string favorites = (WorkDir() / "MLC_Favorites.txt").string(), author = "Bench";
  std::string document;
  ConversionContext context{index, colors, random, RealFileSystem(), favorites, author, document};
  ConversionOptions options;
  options.pieces_mode = more ? PiecesMode::MorePieces : PiecesMode::OnePiece;
  options.create_favorites = true;
  const std::string page = InputPath(input);
  std::int64_t pieces = 0;
  for (auto _ : state) {
    const auto summary = RunConversion(page, options, context);
    // Items are placed pieces in one mode and rows in the other, so the rates of the two modes
    // count different things.
    pieces += more ? summary.total_pieces : summary.different_parts;
  }
  state.SetItemsProcessed(pieces);
  const char* labels[] = {"Mozilla", "Explorer", "BrickLink XML"};
  state.SetLabel(std::string(labels[input]) + (more ? ", one per piece" : ", one per row"));
}
// Six runs: each input with 0, one per row, and with 1, one per piece.
BENCHMARK(BM_Convert)->ArgsProduct({{kMozilla, kExplorer, kBrickLinkXml}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
