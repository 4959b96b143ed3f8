// SPDX-License-Identifier: GPL-3.0-or-later
// The colour rows and the colour code rule.
#include "convert/placement/color_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "convert/placement/piece_placement.h"

namespace quarvel {
namespace {

// Names match exactly: other case, a blank before or after, or the spelling "Grey" all fall
// through to code 555.
TEST(ColorTableTest, CodesOfKnownNames) {
  ColorTable colors;
  colors.FillColorTable();
  const std::pair<std::string, std::string> cases[] = {
      {"Black", "0"},     {"Aqua", "0"},          {"TrSalmon", "0"},    {"Blue", "1"},       {"Red", "4"},
      {"OldDkGray", "8"}, {"TrNeonOrange", "57"}, {"ScalaGray", "503"}, {"DkOrange", "484"}, {"black", "555"},
      {" Black", "555"},  {"Black ", "555"},      {"", "555"},          {"Grey", "555"},
  };
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(ResolveColorCode(colors, name, ColorMode::ColorPieces), code) << name;
    // Gray mode ignores the name, so even names that give 555 in colour mode come out as 8.
    EXPECT_EQ(ResolveColorCode(colors, name, ColorMode::GrayPieces), "8") << name;
  }
}

TEST(ColorTableTest, TableShapeAndRepeatedFill) {
  ColorTable colors;
  colors.FillColorTable();
  const auto names = colors.ColorNames();
  EXPECT_EQ(names.front(), "Aqua");
  EXPECT_EQ(names[59], "Black");
  EXPECT_EQ(names.back(), "ScalaGray");
  // Aqua at index 0 and Black at index 59 both have code 0, which fits the 60 zero codes counted
  // here.
  EXPECT_EQ(std::count(colors.ColorCodes().begin(), colors.ColorCodes().end(), "0"), 60);
  colors.FillColorTable();
  EXPECT_EQ(colors.ColorNames(), names);
}

// The hashed lookup answers as a walk over all rows, last match winning.
TEST(ColorTableTest, LookupAnswersAsAWalkOverTheRows) {
  const auto walk = [](const ColorTable& table, const std::string& name) -> std::string {
    // "none" stands for no match, so it can't be confused with the empty code of an unfilled row.
    std::string code = "none";
    for (std::size_t i = 0; i < ColorTable::kRows; ++i) {
      // There is no break, so a later row with the same name overwrites the code of an earlier
      // one.
      if (table.ColorNames()[i] == name) code = table.ColorCodes()[i];
    }
    return code;
  };
  ColorTable empty, filled;
  filled.FillColorTable();
  std::vector<std::string> names(filled.ColorNames().begin(), filled.ColorNames().end());
  for (const std::string& name : filled.ColorNames()) {
    names.push_back(name + " ");
    names.push_back(name.substr(1));
    // Flipping bit 0x20 changes the case of an ASCII letter, so "Black" becomes "black": a near
    // miss, like the added blank and the dropped first letter.
    names.push_back(std::string(1, static_cast<char>(name[0] ^ 0x20)) + name.substr(1));
  }
  names.push_back("");
  for (const ColorTable* table : {&empty, &filled}) {
    for (const std::string& name : names) EXPECT_EQ(table->CodeFor(name, "none"), walk(*table, name)) << name;
  }
}

// Unfilled rows hold an empty name and an empty code, so "" matches and returns "" instead of 555.
TEST(ColorTableTest, UnfilledTableMatchesOnlyTheEmptyName) {
  const ColorTable empty;
  EXPECT_EQ(ResolveColorCode(empty, "", ColorMode::ColorPieces), "");
  EXPECT_EQ(ResolveColorCode(empty, "Red", ColorMode::ColorPieces), "555");
}

}  // namespace
}  // namespace quarvel
