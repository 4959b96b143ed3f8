// SPDX-License-Identifier: GPL-3.0-or-later
// The dialect test and the cuts of both page dialects.
#include "convert/input/page_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "support/vector_line_reader.h"

namespace quarvel {
namespace {

using testing::VectorLineReader;

// MatchTitleLine on a line held in a string, which takes what is left of it.
bool MatchTitleIn(std::string& line, std::string_view dialect, std::string* title) {
  std::string_view view = line;
  if (!MatchTitleLine(view, dialect, title)) return false;
  // The new string is built before the assignment, because view still points into line's own
  // buffer. When there is no match the function returns earlier and line stays as it was.
  line = std::string(view);
  return true;
}

// Only DOCTYPE in capitals, anywhere in the line, means Explorer; anything else falls to Mozilla,
// an empty first line included.
TEST(PageReaderTest, DialectFromFirstLine) {
  EXPECT_EQ(DetectPageDialect("<!DOCTYPE HTML PUBLIC>"), "Explorer");
  EXPECT_EQ(DetectPageDialect("xxDOCTYPExx"), "Explorer");
  EXPECT_EQ(DetectPageDialect("<!doctype html>"), "Mozilla");
  EXPECT_EQ(DetectPageDialect(""), "Mozilla");
}

struct TitleCase {
  std::string dialect;
  std::string line;
  bool is_title;
  std::string title;
  // What the match leaves of the line: the whole line for Mozilla, the bare title for Explorer.
  // Read only when is_title is true.
  std::string line_after;
};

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
    // Two title cases expect an empty title, so a match that returned true without writing one
    // would show up here.
    std::string title = "unchanged";
    EXPECT_EQ(MatchTitleIn(line, c.dialect, &title), c.is_title) << c.line;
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
  // One empty reader serves the whole table, since a Mozilla row takes its four fields from the
  // line itself.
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
    // A line beyond the row's own four, there to catch a matcher that reads too far.
    lines.push_back("after");
    VectorLineReader page(lines);
    InventoryRow row;
    EXPECT_EQ(MatchPartRow("<TR bgColor=#eeeeee>", "Explorer", page, &row), c.is_row);
    if (c.is_row) {
      EXPECT_EQ(row, c.row);
    }
    // The lines are consumed even when they turn out to be no row. The short page has 1 line plus
    // "after", so 2 are consumed; the others have 5 and 4 are consumed.
    EXPECT_EQ(page.Consumed(), std::min<std::size_t>(4, lines.size()));
  }
}

TEST(PageReaderTest, MarkersMatchLetterCaseExactly) {
  // These lines would make a valid row, so only the letter case of bgColor can cause the refusal
  // below, and it must come before any line is read.
  VectorLineReader page({"<TD>1</TD>", "<TD><A href=\"/inv/parts/1\">1</A></TD>", "", ""});
  InventoryRow row;
  EXPECT_FALSE(MatchPartRow("<TR BGCOLOR=#eeeeee>", "Explorer", page, &row));
  EXPECT_EQ(page.Consumed(), 0u);
  // A link in the line itself, which is what makes a Mozilla row, does not make an Explorer one.
  EXPECT_FALSE(MatchPartRow("<td>1</td>/inv/parts/1\"", "Explorer", page, &row));
}

// The cuts as first written, by deleting from a string with 1-based
// positions, against which the single-pass cuts are checked on lines made of
// the markers, their pieces and a little text.
namespace by_deleting {

// Returns 0 for an absent marker, and the cuts below do arithmetic on that 0 without testing for
// it.
std::int64_t Pos(const std::string& marker, const std::string& s) {
  const auto at = s.find(marker);
  return at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}
void Delete(std::string& s, std::int64_t index, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(s.size());
  // Out-of-range requests do nothing, and a count past the end is clamped: index 2, count 10 on
  // "abc" leaves "a".
  if (count < 1 || index < 1 || index > size) return;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(std::min(count, size - index + 1)));
}
// Empty both when the marker is absent (0) and when it starts the string (1).
std::string TakeBefore(const std::string& s, const std::string& m) {
  const auto p = Pos(m, s);
  return p < 2 ? std::string() : s.substr(0, static_cast<std::size_t>(p - 1));
}
// With "</td>" at position 2, 2 + 5 - 1 = 6 characters go. When it is absent, 0 + 5 - 1 = 4
// characters still go, which is the fixed-length cut the Mozilla cases expect. A one-character
// marker that is absent removes nothing.
void CutThrough(std::string& s, const std::string& m) {
  Delete(s, 1, Pos(m, s) + static_cast<std::int64_t>(m.size()) - 1);
}
// Keeps the marker itself. An absent one gives a count of -1, which Delete ignores.
void CutBefore(std::string& s, const std::string& m) { Delete(s, 1, Pos(m, s) - 1); }
void Remove(std::string& s, const std::string& m) {
  if (const auto p = Pos(m, s)) Delete(s, p, static_cast<std::int64_t>(m.size()));
}
std::string Upper(std::string s) {
  // Changes ASCII letters only, whatever the locale, so other bytes pass through as they are.
  for (char& c : s) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  return s;
}

// Takes the line by value and eats it from the left, so each field must be read before the cut
// that removes it.
bool MozillaRow(std::string line, InventoryRow* row) {
  if (Pos("/inv/parts/", line) == 0) return false;
  Delete(line, 1, 4);
  row->quantity = TakeBefore(line, "</td>");
  CutThrough(line, "</td>");
  // Without its leading slash the marker still matches when the four-character cut for an absent
  // </td> has just taken that slash.
  CutThrough(line, "inv/parts/");
  row->part_file = Upper(TakeBefore(line, "\"") + ".DAT");
  CutThrough(line, "<td>");
  row->color_name = TakeBefore(line, "</td>");
  CutThrough(line, "</td>");
  CutThrough(line, "<td>");
  row->description = TakeBefore(line, "</td>");
  return true;
}

bool ExplorerRow(std::string cells[4], InventoryRow* row) {
  // Checked before any cut, so a refusal leaves both the cells and the row untouched.
  if (Pos("/inv/parts/", cells[1]) == 0) return false;
  for (int i = 0; i < 4; ++i) {
    // Text before <TD> goes, but text after </TD> stays: "   <TD>2</TD> " becomes "2 ".
    CutBefore(cells[i], "<TD>");
    Remove(cells[i], "<TD>");
    Remove(cells[i], "</TD>");
  }
  // The id is the link's text, not its address. Cutting to /parts/ first makes the next ">" the
  // one that ends the link tag: /parts/3001">3001</A> loses </A>, then everything through ">",
  // leaving 3001. A lower-case </a> is not removed and ends up in the file name.
  CutBefore(cells[1], "/parts/");
  Remove(cells[1], "</A>");
  CutThrough(cells[1], ">");
  *row = {cells[0], Upper(cells[1] + ".DAT"), cells[2], cells[3]};
  return true;
}

bool TitleLine(std::string& line, bool explorer, std::string* title) {
  if (Pos("settitle", line) == 0) return false;
  if (explorer) {
    CutThrough(line, ">");
    // The test for 0 is needed, since erasing from position -1 would throw.
    if (const auto p = Pos("<", line)) line.erase(static_cast<std::size_t>(p - 1));
    *title = line;
    return true;
  }
  // The tag is 18 characters long, so the title starts right after it; with the tag absent, 0 + 18
  // gives the fixed character 18.
  const std::int64_t first = Pos("<h2 id=\"settitle\">", line) + 18;
  // An absent </h2> gives -1, which is below first and so makes the title empty.
  const std::int64_t last = Pos("</h2>", line) - 1;
  const auto size = static_cast<std::int64_t>(line.size());
  *title = last < first || first > size
               ? std::string()
               : line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
  return true;
}

}  // namespace by_deleting

TEST(PageReaderTest, CutsInOnePassMatchTheCutsByDeleting) {
  const std::vector<std::string> pieces = {"<td>",
                                           "</td>",
                                           "<TD>",
                                           "</TD>",
                                           "/inv/parts/",
                                           "inv/parts/",
                                           "/parts/",
                                           "/pa",
                                           "rts/",
                                           "</A>",
                                           "</a>",
                                           ">",
                                           "<",
                                           "</",
                                           "TD>",
                                           "\"",
                                           "settitle",
                                           "<h2 id=\"settitle\">",
                                           "</h2>",
                                           "bgColor",
                                           "x",
                                           "3001",
                                           " "};
  // The fixed seed gives the same lines on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const auto make_line = [&] {
    std::string line;
    // Joins 0 to 8 pieces. Fragments can meet to form a marker, as "/pa" and "rts/" do, or leave
    // it broken.
    for (auto n = random() % 9; n > 0; --n) line += pieces[random() % pieces.size()];
    return line;
  };
  for (int i = 0; i < 20000; ++i) {
    const bool explorer = i % 2 == 1;
    const std::string dialect = explorer ? "Explorer" : "Mozilla";
    std::string line = make_line();
    // Ensures the row marker in half of the Explorer rounds; in the rest it turns up only by
    // chance.
    if (explorer && i % 4 == 1) line += "bgColor";
    std::vector<std::string> next = {make_line(), make_line(), make_line(), make_line()};
    // A row needs a link in its second line, so every third round gets one and the cell cuts are
    // reached often.
    if (i % 3 == 0) next[1] += "/inv/parts/" + make_line();

    // Copied first because both title cuts change their line. The row checks below then use the
    // line as the title match left it.
    std::string expected_line = line;
    std::string expected_title;
    const bool expected_is_title = by_deleting::TitleLine(expected_line, explorer, &expected_title);
    std::string title;
    ASSERT_EQ(MatchTitleIn(line, dialect, &title), expected_is_title) << line;
    if (expected_is_title) {
      ASSERT_EQ(title, expected_title) << expected_line;
      ASSERT_EQ(line, expected_line);
    }

    InventoryRow expected;
    bool expected_is_row = false;
    if (!explorer) {
      expected_is_row = by_deleting::MozillaRow(line, &expected);
    } else if (line.find("bgColor") != std::string::npos) {
      // Copies, because ExplorerRow cuts its cells in place and the page still needs the original
      // lines.
      std::string cells[4] = {next[0], next[1], next[2], next[3]};
      expected_is_row = by_deleting::ExplorerRow(cells, &expected);
    }
    VectorLineReader page(next);
    // Filled with old values so that a field the matcher forgets to write differs from the
    // expected row.
    InventoryRow row{"old quantity", "OLD.DAT", "old colour", "old description"};
    ASSERT_EQ(MatchPartRow(line, dialect, page, &row), expected_is_row) << line << " | " << next[1];
    if (expected_is_row) {
      ASSERT_EQ(row, expected) << line << " | " << next[1];
    }
  }
}

}  // namespace
}  // namespace quarvel
