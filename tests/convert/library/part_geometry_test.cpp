// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry reader over a made-up library (sub-files, primitives, a
// cycle, a missing file, a bad line) and the real parts of ldraw-mini.
#include "convert/library/part_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "convert/library/ldraw_library.h"
#include "support/counting_file_system.h"

namespace quarvel {
namespace {

// Checks the boxes, triangles, edges and categories that the geometry reader works out for parts,
// and the problem text it gives when a part can't be read. The first two tests build a reader
// directly over the made-up library, the last reaches one through a whole LdrawLibrary, which also
// supplies the colours. Shapes are asked for by file name and come back by reference, and their
// boxes all go through one shared comparison.
const std::string kFixtures = QUARVEL_FIXTURES_DIR;

// Compares the six bounds with EXPECT, so one wrong axis doesn't hide the others. EXPECT_FLOAT_EQ
// allows a few units of rounding in the last place, and the text in what tells which part failed.
void ExpectBox(const Box& box, std::array<float, 3> low, std::array<float, 3> high, const std::string& what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(box.min[i], low[i]) << what << " axis " << i;
    EXPECT_FLOAT_EQ(box.max[i], high[i]) << what << " axis " << i;
  }
}

TEST(PartGeometryTest, FollowsSubFilesAndPrimitivesThroughTheirMatricesInAnyLetterCase) {
  testing::CountingFileSystem files;
  PartGeometry geometry(std::make_shared<const LibraryFolders>(kFixtures + "/geometry-library", files), files);
  const PartShape& widget = geometry.Shape("widget.dat");
  ASSERT_EQ(widget.problem, "");
  EXPECT_EQ(widget.category, "Brick");
  // The sub-file's plate from y 0 to 8, the primitive scaled by 2 and 3.
  ExpectBox(widget.box, {-10, -1, -10}, {10, 8, 10}, "widget");
  // An ASSERT, because triangles[3] is read below and a shorter list must end the test first.
  ASSERT_EQ(widget.triangles.size(), 4u);
  ASSERT_EQ(widget.edges.size(), 2u);
  // The primitive's triangle takes the colour of the line placing it, two levels up.
  EXPECT_EQ(widget.triangles[3].color, 4);
  // The corners lie flat as x, y, z triples, so index 6 starts the third corner and 6 + 2 is its
  // z.
  EXPECT_FLOAT_EQ(widget.triangles[3].points[6 + 2], 3);  // (0, 0, 1) scaled by 3 along z
  EXPECT_EQ(widget.triangles[0].color, kMainColorCode);

  // Placed again, by another spelling: nothing is read a second time.
  EXPECT_EQ(&geometry.Shape("S\\Widget-S01.dat"), &geometry.Shape("s/widget-s01.DAT"));
  // Compares addresses, not contents: the reference taken at the start must still hold after other
  // shapes were asked for.
  EXPECT_EQ(&geometry.Shape("WIDGET.DAT"), &widget);
  for (const auto& [path, count] : files.opened) EXPECT_EQ(count, 1) << path;
  for (const auto& [path, count] : files.files_listed) EXPECT_EQ(count, 1) << path;

  const PartShape& extra = geometry.Shape("extra.dat");
  EXPECT_EQ(extra.problem, "") << "the unofficial folder is searched too";
  ExpectBox(extra.box, {0, -6, 0}, {30, 0, 5}, "extra");
}

TEST(PartGeometryTest, AFileThatCannotBeReadWholeGivesTheDefaultBoxAndSaysWhy) {
  constexpr struct {
    const char* part;
    const char* problem;
  } kCases[] = {
      {"loop.dat", "s/loop-s01.dat: a cycle of sub-files through loop.dat"},
      {"holey.dat", "missing sub-file nowhere.dat at line 3 of holey.dat"},
      {"bent.dat", "malformed line at line 2 of bent.dat"},
      {"3001.dat", "not in the library"},
  };
  PartGeometry geometry(std::make_shared<const LibraryFolders>(kFixtures + "/geometry-library", RealFileSystem()),
                        RealFileSystem());
  // One reader serves all four parts, so a failure must not spill into the parts after it.
  for (const auto& c : kCases) {
    const PartShape& shape = geometry.Shape(c.part);
    EXPECT_EQ(shape.problem, c.problem) << c.part;
    EXPECT_TRUE(shape.triangles.empty() && shape.edges.empty()) << c.part;
    // Every kind of failure gives this same box, 20 by 28 by 20, whatever was read before the
    // problem.
    ExpectBox(shape.box, {-10, -4, -10}, {10, 24, 10}, c.part);
  }
}

TEST(PartGeometryTest, RealPartsHaveTheirBoxesAndCategories) {
  LdrawLibrary library(kFixtures + "/ldraw-mini", RealFileSystem());
  constexpr struct {
    const char* part;
    const char* category;
    std::array<float, 3> low, high;
  } kCases[] = {
      {"3001.DAT", "Brick", {-40, -4, -20}, {40, 24, 20}},
      {"3003.DAT", "Brick", {-20, -4, -20}, {20, 24, 20}},
      {"3020.DAT", "Plate", {-40, -4, -20}, {40, 8, 20}},
      {"3023B.DAT", "Plate", {-20, -4, -10}, {20, 8, 10}},
  };
  // LDraw's y axis points down: 3001.DAT reaches from -4, the top of its studs, to 24, the
  // underside of the brick, while a plate ends at 8.
  for (const auto& c : kCases) {
    const PartShape& shape = library.geometry.Shape(c.part);
    EXPECT_EQ(shape.problem, "") << c.part;
    EXPECT_EQ(shape.category, c.category) << c.part;
    ExpectBox(shape.box, c.low, c.high, c.part);
    EXPECT_GT(shape.triangles.size(), 100u) << c.part;
  }
  EXPECT_EQ(library.colors.ColorOf(4).name, "Red");
  EXPECT_EQ(library.colors.ColorOf(4).value, 0xB40000u);
  EXPECT_LT(library.colors.OrderOf(0), library.colors.OrderOf(4)) << "Black comes before Red in LDConfig.ldr";
  EXPECT_LT(library.colors.OrderOf(4), library.colors.OrderOf(15));
  EXPECT_GT(library.colors.OrderOf(555), library.colors.OrderOf(4)) << "a code the file lacks comes last";
}

}  // namespace
}  // namespace quarvel
