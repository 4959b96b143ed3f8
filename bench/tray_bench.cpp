// SPDX-License-Identifier: GPL-3.0-or-later
// A tray of 2,000 real pieces from ldraw-mini: laid out, and drawn at the
// size quarvel-convert --picture draws.
#include <benchmark/benchmark.h>

#include <random>

#include "convert/library/ldraw_library.h"
#include "convert/placement/tray_layout.h"
#include "convert/render/software_renderer.h"

namespace quarvel {
namespace {

// Part and colour are drawn independently, so 4 parts and 9 colours give at most 36 different
// pairs; a tray of 2,000 pieces repeats them heavily.
constexpr const char* kParts[] = {"3001.dat", "3003.dat", "3020.dat", "3023b.dat"};
constexpr int kColors[] = {0, 1, 2, 4, 14, 15, 46, 71, 72};

struct Tray {
  LdrawLibrary library{QUARVEL_LDRAW_MINI, RealFileSystem()};
  std::vector<TrayPiece> pieces;
  std::vector<TrayGroup> groups;

  // Fills pieces first and lays them out last, because each place in groups refers to its piece by
  // index; reordering pieces afterwards would break Scene().
  explicit Tray(std::size_t count) {
    // The fixed seed gives the same pieces on every run, so timings stay comparable.
    std::mt19937 random(7);
    for (std::size_t i = 0; i < count; ++i) {
      const char* part = kParts[random() % std::size(kParts)];
      const int color = kColors[random() % std::size(kColors)];
      const PartShape& shape = library.geometry.Shape(part);
      pieces.push_back({std::to_string(color), library.colors.OrderOf(color), shape.category, part, shape.box});
    }
    groups = LayOutTray(pieces);
  }

  // Flattens the groups into one item per place. Items point at shapes held by library, so the
  // Tray must outlive the scene.
  std::vector<SceneItem> Scene() {
    std::vector<SceneItem> scene;
    for (const TrayGroup& group : groups) {
      for (const TrayPlace& place : group.places) {
        SceneItem item;
        item.shape = &library.geometry.Shape(pieces[place.piece].part_file);
        // Reverses the constructor's std::to_string, so "71" becomes 71 again.
        item.color = std::stoi(group.color_code);
        item.matrix[0] = static_cast<float>(place.x);
        item.matrix[1] = static_cast<float>(place.y);
        item.matrix[2] = static_cast<float>(place.z);
        scene.push_back(item);
      }
    }
    return scene;
  }
};

void BM_LayOutTray(benchmark::State& state) {
  // Built before the timed loop, so loading the library isn't measured.
  Tray tray(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LayOutTray(tray.pieces));
}
BENCHMARK(BM_LayOutTray)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RenderTray(benchmark::State& state) {
  Tray tray(static_cast<std::size_t>(state.range(0)));
  // The layout and scene are made once; only RenderScene is timed.
  const std::vector<SceneItem> scene = tray.Scene();
  for (auto _ : state) benchmark::DoNotOptimize(RenderScene(scene, tray.library.colors, 800, 600));
}
BENCHMARK(BM_RenderTray)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarvel
