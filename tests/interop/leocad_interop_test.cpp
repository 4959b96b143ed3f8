// SPDX-License-Identifier: GPL-3.0-or-later
// An independent LDraw reader opens our models: LeoCAD loads each converted
// model with a small real part library and exports it as Wavefront OBJ, and
// every piece we wrote must come back as one group with its colour's
// material, placed where we put it. Skipped when LeoCAD is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "support/process.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

using quarvel::testing::RunProcess;
using quarvel::testing::TempDir;

// Converts a sample page, lets LeoCAD export the model, and reduces both files to lists: PiecesOf
// gives the placed pieces, GroupsOf the exported groups with material and bounding box. The two
// are compared index by index, so the check relies on the export keeping the order of the model's
// lines. ColourNames links them, turning a piece's colour code into the material name expected in
// the export. The test parameter holds the extra converter options of a run.
const std::filesystem::path kFixtures = QUARVEL_FIXTURES_DIR;

// LeoCAD runs on a virtual X display, which only POSIX systems have.
bool HaveLeoCad() { return RunProcess("sh", {"-c", "command -v leocad && command -v xvfb-run"}, ".").status == 0; }

struct Piece {
  std::string code;
  double x, y, z;
  std::string part;
};

std::vector<Piece> PiecesOf(const std::string& model_path) {
  std::vector<Piece> pieces;
  std::ifstream in(model_path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string type;
    fields >> type;
    // Only type 1 lines place a part. "1 4 100 0 60 1 0 0 0 1 0 0 0 1 3001.dat" gives code 4, x
    // 100, y 0, z 60 and part 3001.dat.
    if (type != "1") continue;
    Piece p;
    double matrix[9];
    fields >> p.code >> p.x >> p.y >> p.z;
    // The nine matrix numbers are read only to get past them to the part name.
    for (double& m : matrix) fields >> m;
    fields >> p.part;
    pieces.push_back(p);
  }
  return pieces;
}

struct Group {
  std::string material;
  // Starts inside out, so the first vertex sets both bounds.
  std::array<double, 3> min{1e18, 1e18, 1e18}, max{-1e18, -1e18, -1e18};
};

std::vector<Group> GroupsOf(const std::string& obj_path) {
  std::vector<Group> groups;
  // Kept for the whole file, not per group, because OBJ faces number vertices across the file.
  std::vector<std::array<double, 3>> vertices;
  std::ifstream in(obj_path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string type;
    fields >> type;
    if (type == "g") {
      groups.emplace_back();
    } else if (type == "usemtl" && !groups.empty()) {
      fields >> groups.back().material;
    } else if (type == "v") {
      std::array<double, 3> v;
      fields >> v[0] >> v[1] >> v[2];
      vertices.push_back(v);
    } else if (type == "f" && !groups.empty()) {
      std::string corner;
      while (fields >> corner) {
        // A corner may be "7/2/3" or just "7"; the part before the first slash is the vertex
        // number.
        const long index = std::stol(corner.substr(0, corner.find('/')));
        // Numbers count from 1, and negative ones count back from the latest vertex: with 8 read
        // so far, 1 is element 0 and -1 is element 7. A number out of range throws.
        const auto& v = vertices.at(index > 0 ? index - 1 : vertices.size() + index);
        for (int a = 0; a < 3; ++a) {
          groups.back().min[a] = std::min(groups.back().min[a], v[a]);
          groups.back().max[a] = std::max(groups.back().max[a], v[a]);
        }
      }
    }
  }
  return groups;
}

// Colour names by LDraw code, from the library's LDConfig.ldr.
std::map<std::string, std::string> ColourNames() {
  std::map<std::string, std::string> names;
  std::ifstream in(kFixtures / "ldraw-mini/LDConfig.ldr");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string zero, meta, name, code_word, code;
    fields >> zero >> meta >> name >> code_word >> code;
    // "0 !COLOUR Black CODE 0" stores "Black" under "0". Shorter lines leave the later words empty
    // and are passed over.
    if (zero == "0" && meta == "!COLOUR" && code_word == "CODE") names[code] = name;
  }
  return names;
}

class LeoCadInteropTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LeoCadInteropTest, EveryFoundPieceComesBackWithItsColourAndPlace) {
  if (!HaveLeoCad()) GTEST_SKIP() << "LeoCAD or xvfb-run is not installed";
  TempDir dir;
  std::filesystem::copy_file(kFixtures / "interop/9001-1-sampler.htm", dir.Path() / "set.htm");
  std::vector<std::string> convert = {"--quiet",     "--parts-list",  (kFixtures / "interop/parts.lst").string(),
                                      "--x",         "increment:100", "--y",
                                      "increment:0", "--z",           "increment:60"};
  std::istringstream options(GetParam());
  for (std::string word; options >> word;) convert.push_back(word);
  const bool tray = GetParam().find("tray") != std::string::npos;
  convert.push_back(dir / "set.htm");
  // The tray reads the parts' shapes from the library the parts list lacks.
  quarvel::testing::ScopedEnvironment environment;
  environment.Set("LDRAWDIR", (kFixtures / "ldraw-mini").string().c_str());
  const auto converted = RunProcess(QUARVEL_CONVERT_EXE, convert, dir.Path().string());
  ASSERT_EQ(converted.status, 0) << converted.err;
  const std::string obj = dir / "set.obj";
  const auto exported = RunProcess(
      "timeout", {"120", "xvfb-run", "-a", "leocad", "-l", (kFixtures / "ldraw-mini").string(), "-obj", obj, "set.ldr"},
      dir.Path().string());
  ASSERT_EQ(exported.status, 0) << exported.err;

  const auto pieces = PiecesOf(dir / "set.ldr");
  const auto groups = GroupsOf(obj);
  const auto colours = ColourNames();
  // Six found rows; eleven found pieces one per piece; brick 3004 is missing.
  ASSERT_EQ(pieces.size(), GetParam().find("more") != std::string::npos ? 11u : 6u);
  ASSERT_EQ(groups.size(), pieces.size()) << "one group per placed piece found in the library, none for 3004";
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const Group& g = groups[i];
    EXPECT_EQ(g.material, colours.at(p.code)) << "piece " << i << " " << p.part;
    // LeoCAD's export turns LDraw (x, y, z) into (x, z, -y).
    EXPECT_NEAR((g.min[0] + g.max[0]) / 2, p.x, 1.0) << "piece " << i;
    EXPECT_NEAR((g.min[1] + g.max[1]) / 2, p.z, 1.0) << "piece " << i;
    EXPECT_LE(g.min[2], -p.y) << "piece " << i;
    EXPECT_GE(g.max[2], -p.y) << "piece " << i;
    if (!tray) continue;
    // On the ground, and apart from every piece before it, as LeoCAD sees them.
    EXPECT_NEAR(g.min[2], 0, 0.01) << "piece " << i;
    for (std::size_t j = 0; j < i; ++j) {
      const Group& h = groups[j];
      EXPECT_TRUE(g.min[0] >= h.max[0] || h.min[0] >= g.max[0] || g.min[1] >= h.max[1] || h.min[1] >= g.max[1])
          << "pieces " << j << " and " << i << " overlap";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, LeoCadInteropTest,
                         ::testing::Values("", "--pieces more", "--gray", "--layout tray --pieces more"),
                         [](const auto& info) {
                           return info.param.empty()                             ? std::string("OnePiece")
                                  : info.param == "--gray"                       ? "Gray"
                                  : info.param.find("tray") != std::string::npos ? "Tray"
                                                                                 : "MorePieces";
                         });

}  // namespace
