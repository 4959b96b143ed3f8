// The colour rows and the colour code rule.
#include "convert/color_table.h"

#include <gtest/gtest.h>

#include "convert/piece_placement.h"

namespace quarvel {
namespace {

TEST(ColorTableTest, CodesOfKnownNames) {
  ColorTable colors;
  colors.FillColorTable();
  // Names must match exactly: "black" or "Black" with a space on either side gets 555, the code
  // for a name with no row. Several names may share one code, as Black, Aqua and TrSalmon do.
  const std::pair<std::string, std::string> cases[] = {
      {"Black", "0"},  {"Aqua", "0"},     {"TrSalmon", "0"},    {"Blue", "1"},      {"Red", "4"},
      {"OldDkGray", "8"}, {"TrNeonOrange", "57"}, {"ScalaGray", "503"}, {"DkOrange", "484"},
      {"black", "555"}, {" Black", "555"}, {"Black ", "555"}, {"", "555"}, {"Grey", "555"},
  };
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(ResolveColorCode(colors, name, TColorMode::ColorPieces), code) << name;
    // Gray mode gives 8 whatever the name, even for "Grey", which has no row.
    EXPECT_EQ(ResolveColorCode(colors, name, TColorMode::GrayPieces), "8") << name;
  }
}

TEST(ColorTableTest, TableShapeAndRepeatedFill) {
  ColorTable colors;
  colors.FillColorTable();
  const auto names = colors.ColorNames();
  EXPECT_EQ(names.front(), "Aqua");
  EXPECT_EQ(names[59], "Black");
  EXPECT_EQ(names.back(), "ScalaGray");
  EXPECT_EQ(std::count(colors.ColorCodes().begin(), colors.ColorCodes().end(), "0"), 60);
  // A second fill must replace the rows; appending them would make the list longer than the first.
  colors.FillColorTable();
  EXPECT_EQ(colors.ColorNames(), names);
}

TEST(ColorTableTest, UnfilledTableMatchesOnlyTheEmptyName) {
  const ColorTable empty;
  EXPECT_EQ(ResolveColorCode(empty, "", TColorMode::ColorPieces), "");
  // Red is 4 only after FillColorTable has run, so fill before any lookup.
  EXPECT_EQ(ResolveColorCode(empty, "Red", TColorMode::ColorPieces), "555");
}

}  // namespace
}  // namespace quarvel
