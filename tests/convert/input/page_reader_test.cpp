// SPDX-License-Identifier: GPL-3.0-or-later
// The dialect test and the cuts of both page dialects.
#include "convert/input/page_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/vector_line_reader.h"

namespace quarvel {
namespace {

using testing::VectorLineReader;

// The search is for upper-case DOCTYPE anywhere in the line, so "xxDOCTYPExx" counts while
// "<!doctype html>" does not. Whatever lacks it, an empty line included, falls to Mozilla.
TEST(PageReaderTest, DialectFromFirstLine) {
  EXPECT_EQ(DetectPageDialect("<!DOCTYPE HTML PUBLIC>"), "Explorer");
  EXPECT_EQ(DetectPageDialect("xxDOCTYPExx"), "Explorer");
  EXPECT_EQ(DetectPageDialect("<!doctype html>"), "Mozilla");
  EXPECT_EQ(DetectPageDialect(""), "Mozilla");
}

// line_after is the caller's line after the call, since matching may rewrite it in place. It and
// title are compared only where is_title is true.
struct TitleCase {
  std::string dialect;
  std::string line;
  bool is_title;
  std::string title;
  std::string line_after;
};

// Mozilla titles leave the line as it was, while Explorer titles replace it with the cut title. A
// line can be a title and still yield an empty one, as when the Mozilla line has no end tag.
TEST(PageReaderTest, TitleLines) {
  const TitleCase cases[] = {
      {"Mozilla", "<div><h2 id=\"settitle\">Fire Station</h2></div>", true, "Fire Station",
       "<div><h2 id=\"settitle\">Fire Station</h2></div>"},
      {"Mozilla", "<h2 id=\"settitle\">No end tag", true, "", "<h2 id=\"settitle\">No end tag"},
      // Without the exact tag the title runs from character 18 to before </h2>.
      {"Mozilla", "<h2 id=settitle>abcdefgh</h2>", true, "bcdefgh", "<h2 id=settitle>abcdefgh</h2>"},
      {"Mozilla", "<h2 id=\"SETTITLE\">x</h2>", false, "", ""},
      {"Explorer", "   <H2 id=settitle>Fire Station</H2>", true, "Fire Station", "Fire Station"},
      {"Explorer", "<DIV><H2 id=settitle>Fire Station</H2>", true, "", ""},
      {"Explorer", "settitle no tags", true, "settitle no tags", "settitle no tags"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    // A value no case expects, so the cases with an empty title prove that it was written and not
    // just left alone.
    std::string title = "unchanged";
    EXPECT_EQ(MatchTitleLine(line, c.dialect, &title), c.is_title) << c.line;
    if (c.is_title) {
      EXPECT_EQ(title, c.title) << c.line;
      EXPECT_EQ(line, c.line_after) << c.line;
    }
  }
}

struct MozillaRowCase {
  std::string line;
  bool is_row;
  InventoryRow row;
};

// The part file is the id from the link in upper case plus ".DAT", so 3001b gives 3001B.DAT. An
// href without quotes still makes a row, but with an empty id: ".DAT".
TEST(PageReaderTest, MozillaRows) {
  const MozillaRowCase cases[] = {
      {"<td>2</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>Brick 2 x 4</td>",
       true,
       {"2", "3001.DAT", "Red", "Brick 2 x 4"}},
      {"<td>1</td><td><a href=\"/inv/parts/3001b\">x</a></td><td>Tan</td><td>\xe9t\xe9</td>",
       true,
       {"1", "3001B.DAT", "Tan", "\xe9t\xe9"}},
      // The first four characters go whatever they are.
      {"<TD class=q>3</td><td><a href=\"/inv/parts/3020\">3020</a></td><td>Blue</td><td>Plate</td>",
       true,
       {"class=q>3", "3020.DAT", "Blue", "Plate"}},
      // No </td>: fixed-length cuts through absent markers.
      {"<td>2<td><a href=\"/inv/parts/3001\">3001</a><td>Red<td>Brick", true, {"", "3001.DAT", "", ""}},
      {"<td>1</td><td><a href=/inv/parts/3001>3001</a>", true, {"1", ".DAT", "", ""}},
      {"<td>2</td><td><a href=\"/INV/PARTS/3001\">", false, {}},
  };
  // A Mozilla row lies wholly on its own line, so a reader without lines is enough for all the
  // cases.
  VectorLineReader page({});
  for (const auto& c : cases) {
    InventoryRow row;
    EXPECT_EQ(MatchPartRow(c.line, "Mozilla", page, &row), c.is_row) << c.line;
    if (c.is_row) {
      EXPECT_EQ(row, c.row) << c.line;
    }
  }
}

struct ExplorerRowCase {
  std::vector<std::string> next_lines;
  bool is_row;
  InventoryRow row;
};

// Markers are cut by exact letter case: "</a>" is not "</A>", so it stays and is upper-cased into
// "3001B</A>.DAT". Blanks before a cell go, but one after it stays, as in "2 ".
TEST(PageReaderTest, ExplorerRowsReadTheirFourLines) {
  const ExplorerRowCase cases[] = {
      {{"<TD>2</TD>", "<TD><A href=\"/inv/parts/3001\">3001</A></TD>", "<TD>Red</TD>", "<TD>Brick 2 x 4</TD>"},
       true,
       {"2", "3001.DAT", "Red", "Brick 2 x 4"}},
      {{"   <TD>2</TD> ", "  <TD><A href=\"/inv/parts/3001b\">3001b</a></TD>", "<TD>Red</TD>", "<TD>x</TD>"},
       true,
       {"2 ", "3001B</A>.DAT", "Red", "x"}},
      {{"<TD>2</TD>", "<TD>no link</TD>", "<TD>Red</TD>", "<TD>x</TD>"}, false, {}},
      {{"<TD>2</TD>"}, false, {}},  // the page ends: missing lines read as empty
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = c.next_lines;
    // A fifth line behind a full row, which shows up in the count if the match reads too far.
    lines.push_back("after");
    VectorLineReader page(lines);
    InventoryRow row;
    EXPECT_EQ(MatchPartRow("<TR bgColor=#eeeeee>", "Explorer", page, &row), c.is_row);
    if (c.is_row) {
      EXPECT_EQ(row, c.row);
    }
    // Lines are used up even when the row is refused: the case without a link still takes four.
    // The short case has two lines with "after", so min(4, 2) gives 2.
    EXPECT_EQ(page.Consumed(), std::min<std::size_t>(4, lines.size()));
  }
}

TEST(PageReaderTest, MarkersMatchLetterCaseExactly) {
  VectorLineReader page({"<TD>1</TD>", "<TD><A href=\"/inv/parts/1\">1</A></TD>", "", ""});
  InventoryRow row;
  EXPECT_FALSE(MatchPartRow("<TR BGCOLOR=#eeeeee>", "Explorer", page, &row));
  // A refused first line must leave the reader untouched, or the caller would lose the lines that
  // follow.
  EXPECT_EQ(page.Consumed(), 0u);
  EXPECT_FALSE(MatchPartRow("<td>1</td>/inv/parts/1\"", "Explorer", page, &row));
}

}  // namespace
}  // namespace quarvel
