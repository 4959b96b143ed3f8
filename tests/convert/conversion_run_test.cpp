// SPDX-License-Identifier: GPL-3.0-or-later
// Whole conversions of small pages, compared byte for byte.
#include "convert/conversion_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "convert/files/errors.h"
#include "support/faulty_file_system.h"
#include "support/conversion_setup.h"
#include "support/file_conditions.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Small pages are saved in a scratch folder and converted by Run, and the model, piece list,
// favourites and report are compared with the expected bytes. The ConversionRunTest fixture starts
// each test with a parts list that knows just 3001 and 3020, so other numbers count as missing.
// Tests set options, author or favorites_path before a run; afterwards document_path tells how far
// it got. The last tests convert through a FaultyFileSystem, which first counts the operations of
// a good run and then fails them one at a time.
const std::string kMozillaPage =
    "<html><head><title>Inventory</title></head>\n"
    "<body><div><h2 id=\"settitle\">Small Test Set</h2></div>\n"
    "<table>\n"
    "<tr>\n"
    "<td>2</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>Brick 2 x 4</td>\n"
    "</tr><tr>\n"
    "<td>1</td><td><a href=\"/inv/parts/99999\">99999</a></td><td>Blue</td><td>Mystery Plate</td>\n"
    "</tr>\n"
    "</table></body></html>\n";

// The same inventory as kMozillaPage in another spelling: CR LF ends, upper-case tags, unquoted
// attributes and a line for each cell, some indented. A row therefore has to be gathered over
// several lines, yet give the same outputs.
const std::string kExplorerPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML><BODY>\r\n"
    "<H2 id=settitle>Small Test Set</H2>\r\n"
    "<TABLE>\r\n"
    "<TR bgColor=#eeeeee>\r\n"
    "<TD>2</TD>\r\n"
    "<TD><A href=\"/inv/parts/3001\">3001</A></TD>\r\n"
    "<TD>Red</TD>\r\n"
    "<TD>Brick 2 x 4</TD>\r\n"
    "</TR>\r\n"
    "<TR bgColor=#ffffff>\r\n"
    "  <TD>1</TD>\r\n"
    "  <TD><A href=\"/inv/parts/99999\">99999</A></TD>\r\n"
    "  <TD>Blue</TD>\r\n"
    "  <TD>Mystery Plate</TD>\r\n"
    "</TR></TABLE></BODY></HTML>\r\n";

const std::string kSeparator(117, '-');

// The name 6000.ldr ties these bytes to a page saved as 6000.htm. The two red bricks give one
// line, since the fixture's default mode writes one per row, and 99999, which is not in the parts
// list, becomes a comment line. The number in brackets there is the colour's, not the quantity.
const std::string kWorkedModel = CrLfLines({
    "0 Small Test Set",
    "0 Name: 6000.ldr",
    "0 Author: Builder",
    "0 Unofficial Model",
    "0 ROTATION CENTER 0 0 0 1 \"Custom\" ",
    "0 ROTATION CONFIG 0 0",
    "1 4 400 0 400 1 0 0 0 1 0 0 0 1 3001.DAT",
    "0 99999.DAT Blue (1)   Mystery Plate   missing",
    "0",
});

// Columns are 20, 8, 8 and 30 characters wide before the description, and a missing part's row is
// filled with asterisks instead of blanks. TOTAL PIECES adds the quantities, 2 + 1 = 3, while
// DIFFERENT PARTS counts rows.
const std::string kWorkedReport = CrLfLines({
    "PART NAME           QTY     NUMC    COLOR                         DESCRIPTION      ",
    kSeparator,
    "3001.DAT            2       4       Red                           Brick 2 x 4",
    "99999.DAT ********* 1 ***** 1 ***** Blue ************************ Mystery Plate",
    kSeparator,
    "MODEL NAME = Small Test Set",
    "TOTAL PIECES = 3",
    "DIFFERENT PARTS = 2",
    "MISSING PARTS = 1",
    kSeparator,
    "99999.DAT",
    kSeparator,
});

// The report's columns without asterisks: a missing part is listed here like any other.
const std::string kWorkedPieceList = CrLfLines({
    "3001.DAT            2       4       Red                           Brick 2 x 4",
    "99999.DAT           1       1       Blue                          Mystery Plate",
});

// 99999 is left out, because it is not in the parts list.
const std::string kWorkedFavorites = CrLfLines({"[FAVORITES]", "3001.DAT"});

// How many CR LF lines of text start with prefix.
std::size_t CountLines(const std::string& text, const std::string& prefix) {
  std::size_t count = 0;
  // The loop stops at the end of the text, so a final CR LF adds no empty line: "a\r\nb\r\n" with
  // an empty prefix counts 2. A last line without CR LF still counts once.
  for (std::size_t start = 0; start < text.size();) {
    if (text.compare(start, prefix.size(), prefix) == 0) ++count;
    const auto end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return count;
}

class ConversionRunTest : public ::testing::Test, public testing::ConversionSetup {
 protected:
  ConversionRunTest() {
    // The uneven blanks after 3001.dat check that its name is still found by a page's plain
    // "3001". Names absent here, such as 99999 and 777, are what the tests use as missing parts.
    WriteBytes(dir / "parts.lst", "3001.dat                   Brick  2 x  4\n3020.dat Plate 2 x 4\n");
    parts.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
    // X and Z grow by 400 for each piece and Y stays at 0, so the first piece stands at 400 0 400
    // and the third at 1200 0 1200.
    options.placement = {{AxisMode::Increment, 400}, {AxisMode::Increment, 0}, {AxisMode::Increment, 400}};
    options.create_favorites = true;
  }

  using ConversionSetup::Run;  // not the test's own Run

  // Converts a page made of these bytes, saved as name.
  ConversionSummary RunPage(const std::string& bytes, const std::string& name = "page.htm") {
    WriteBytes(dir / name, bytes);
    return Run(dir / name);
  }
};

TEST_F(ConversionRunTest, WorkedExampleInBothDialects) {
  // Both pages are held to the same constants, so nothing of a dialect may show in an output. The
  // dialect's name is printed with a mismatch to tell which page caused it.
  for (const auto& [page, dialect] : {std::pair{kMozillaPage, "Mozilla"}, std::pair{kExplorerPage, "Explorer"}}) {
    const auto summary = RunPage(page, "6000.htm");
    EXPECT_EQ(DetectedDialect(dir / "6000.htm"), dialect);
    EXPECT_EQ(Output("6000.ldr"), kWorkedModel) << dialect;
    EXPECT_EQ(Output("6000.txt"), kWorkedReport) << dialect;
    EXPECT_EQ(Output("6000.inv"), kWorkedPieceList) << dialect;
    EXPECT_EQ(Output("MLC_Favorites.txt"), kWorkedFavorites) << dialect;
    // The report is the last document a run reaches, so a complete run leaves its path here.
    EXPECT_EQ(document_path, dir / "6000.txt");
    EXPECT_EQ(summary.total_pieces, 3);
    EXPECT_EQ(summary.different_parts, 2);
    EXPECT_EQ(summary.missing_parts, 1);
    EXPECT_EQ(summary.model_path, dir / "6000.ldr");
  }
}

// The page as UTF-16 with its byte order mark; the pages here are ASCII.
std::string Utf16Page(const std::string& page, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : page) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

// Every CR LF and LF of the page as a lone CR.
std::string CrOnlyPage(std::string page) {
  std::erase(page, '\r');
  std::replace(page.begin(), page.end(), '\n', '\r');
  return page;
}

// Line ends of old Macs, UTF-16 and a byte 26 that ends the text read as
// the plain page does.
TEST_F(ConversionRunTest, PagesInOtherFormsConvertAsThePlainPage) {
  for (const auto& [page, dialect] : {std::pair{kMozillaPage, "Mozilla"}, std::pair{kExplorerPage, "Explorer"}}) {
    const std::pair<std::string, std::string> forms[] = {
        {"CR line ends", CrOnlyPage(page)},
        {"UTF-16 LE", Utf16Page(page, false)},
        {"UTF-16 BE with CR line ends", Utf16Page(CrOnlyPage(page), true)},
        {"byte 26 and blanks after it", page + "\x1a\r\n \t\x1a"},
    };
    for (const auto& [form, bytes] : forms) {
      RunPage(bytes, "6000.htm");
      EXPECT_EQ(Output("6000.ldr"), kWorkedModel) << dialect << ", " << form;
      EXPECT_EQ(Output("6000.txt"), kWorkedReport) << dialect << ", " << form;
    }
  }
}

// A page that cannot be read whole fails naming its line, and the earlier
// outputs stay.
TEST_F(ConversionRunTest, PagesThatCannotBeReadWholeFailAtTheirLine) {
  struct Case {
    std::string page;
    ErrorKind kind;
    std::size_t line;
    std::string message;
  };
  const std::string row = "<td>1</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>Brick</td>\n";
  const std::string long_field(std::size_t{64} << 10 | 1, 'd');
  const Case cases[] = {
      {"<html>\n" + row + row + "<td>1\x1a" + row, ErrorKind::TextAfterEndMark, 4,
       "warning: text after the end-of-text byte 26 (Ctrl-Z) at line 4"},
      {"<html>\n" + row + "\x1a\n\n" + row, ErrorKind::TextAfterEndMark, 3,
       "warning: text after the end-of-text byte 26 (Ctrl-Z) at line 3"},
      {"<html>\n" + row + "<td>-5</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>x</td>\n",
       ErrorKind::NegativeCount, 3, "Negative quantity '-5' at line 3"},
      {"<html>\n\n<td>1</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>" + long_field + "</td>\n",
       ErrorKind::FieldTooLong, 3, "Field longer than 64 KB at line 3"},
      {"<html>\n<h2 id=\"settitle\">" + long_field + "</h2>\n" + row, ErrorKind::FieldTooLong, 2,
       "Field longer than 64 KB at line 2"},
  };
  for (const Case& c : cases) {
    for (const char* output : {"page.ldr", "page.inv", "page.txt", "MLC_Favorites.txt"}) {
      WriteBytes(dir / output, "earlier");
    }
    try {
      RunPage(c.page);
      ADD_FAILURE() << c.message;
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), c.kind) << c.message;
      EXPECT_EQ(e.Line(), c.line) << c.message;
      EXPECT_EQ(e.File(), dir / "page.htm");
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    for (const char* output : {"page.ldr", "page.inv", "page.txt", "MLC_Favorites.txt"}) {
      EXPECT_EQ(Output(output), "earlier") << c.message << ": " << output;
    }
  }
}

TEST(OutputNamesTest, ExtensionOfTheFileNameOnly) {
  // Only what follows the last dot of the last path component is cut. "6080-1.inventory.htm"
  // therefore keeps ".inventory", and "/home/me.x/page" stays whole because its dot belongs to a
  // folder. Both kinds of slash separate folders.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"C:\\Sets\\6080-1.htm", "C:\\Sets\\6080-1", "6080-1"},
      {"C:\\My.Sets\\6080-1.htm", "C:\\My.Sets\\6080-1", "6080-1"},
      {"C:\\Sets\\6080-1.inventory.htm", "C:\\Sets\\6080-1.inventory", "6080-1.inventory"},
      {"C:\\Sets\\a.h", "C:\\Sets\\a", "a"},
      {"/home/me/my.sets/6080-1.html", "/home/me/my.sets/6080-1", "6080-1"},
      {"/home/me.x/page", "/home/me.x/page", "page"},
      {"page.htm", "page", "page"},
  };
  for (const auto& [path, base, model] : cases) {
    const auto names = DeriveOutputNames(path);
    EXPECT_EQ(names.output_base, base) << path;
    EXPECT_EQ(names.model_name, model) << path;
  }
}

// A page without a part row is no inventory: its empty outputs would
// replace a set converted before, so nothing is written.
TEST_F(ConversionRunTest, APageWithoutRowsWritesNothing) {
  WriteBytes(dir / "page.ldr", "the set converted before\r\n");
  for (const char* page : {"", "<html>\n<h2 id=\"settitle\">Only a title</h2>\n</html>\n"}) {
    try {
      RunPage(page);
      // ADD_FAILURE records the failure without throwing, so the checks of the folder below still
      // run.
      ADD_FAILURE() << "converted a page without rows";
    } catch (const Error& e) {
      EXPECT_EQ(e.Kind(), ErrorKind::NoInventoryRows);
    }
    EXPECT_EQ(Output("page.ldr"), "the set converted before\r\n");
    for (const char* output : {"page.inv", "page.txt", "MLC_Favorites.txt"}) {
      EXPECT_FALSE(std::filesystem::exists(dir.Path() / output)) << output;
    }
  }
}

TEST_F(ConversionRunTest, TitlesAndRowsOnTheFirstLineAreNotSeen) {
  // The first line holds a title and a row, and neither may have an effect. The other pages here
  // therefore start with a line of their own before the first row.
  RunPage(
      "<h2 id=\"settitle\">First</h2><td>1</td><td><a href=\"/inv/parts/3001\">x</a></td><td>Red</td><td>d</td>\n"
      "<h2 id=\"settitle\">One</h2>\n"
      "<td>1</td><td><a href=\"/inv/parts/3001\">x</a></td><td>Red</td><td>d</td>\n"
      "<h2 id=\"settitle\">Two</h2>\n");
  const std::string model = Output("page.ldr");
  EXPECT_NE(model.find("0 One\r\n"), std::string::npos);
  EXPECT_NE(model.find("0 Two\r\n"), std::string::npos);
  EXPECT_EQ(model.find("First"), std::string::npos);
  const std::string report = Output("page.txt");
  // The closing block carries the last title, and the total of 1 shows that the first line's row
  // was not counted.
  EXPECT_NE(report.find("MODEL NAME = Two\r\nTOTAL PIECES = 1\r\nDIFFERENT PARTS = 1\r\n"), std::string::npos);
  // One table heading for each title seen, "One" and "Two"; a title taken from the first line
  // would make a third.
  EXPECT_EQ(CountLines(report, "PART NAME"), 2u);
}

// One complete row on a single line. Quantity and part go in unchecked, so tests can pass zero,
// negative or malformed numbers.
std::string Row(const std::string& quantity, const std::string& part, const std::string& color = "Red") {
  return "<td>" + quantity + "</td><td><a href=\"/inv/parts/" + part + "\">p</a></td><td>" + color +
         "</td><td>Desc</td>\n";
}

TEST_F(ConversionRunTest, PiecesPerRowInBothModes) {
  const std::string page = "<html>\n" + Row("3", "3001") + Row("0", "3020") + Row("3", "777");
  struct Case {
    PiecesMode mode;
    std::string counts;
    std::size_t pieces, missing;
  };
  const Case cases[] = {
      {PiecesMode::OnePiece, "TOTAL PIECES = 6\r\nDIFFERENT PARTS = 3\r\nMISSING PARTS = 1\r\n", 2, 1},
      {PiecesMode::MorePieces, "TOTAL PIECES = 6\r\nDIFFERENT PARTS = 3\r\nMISSING PARTS = 3\r\n", 3, 3},
  };
  for (const auto& c : cases) {
    options.pieces_mode = c.mode;
    RunPage(page);
    const std::string model = Output("page.ldr");
    const std::string report = Output("page.txt");
    EXPECT_NE(report.find(c.counts), std::string::npos) << report;
    EXPECT_EQ(CountLines(model, "1 "), c.pieces);
    EXPECT_EQ(CountLines(model, "0 777.DAT Red (4)   Desc   missing"), c.missing);
    EXPECT_EQ(CountLines(report, "777.DAT\r"), c.missing);  // the missing list
    EXPECT_EQ(CountLines(Output("page.inv"), ""), c.pieces + c.missing);
  }
  // Increment axes keep running across rows: the third piece of the first row.
  EXPECT_NE(Output("page.ldr").find("1 4 1200 0 1200 1 0 0 0 1 0 0 0 1 3001.DAT"), std::string::npos);
}

TEST_F(ConversionRunTest, CountsBeyondThirtyTwoBitsKeepTheirTrueValue) {
  // Each quantity is the largest that ParseInteger accepts, and their sum, 4294967294, does not
  // fit a signed 32-bit total. The default mode keeps the model at two lines in spite of the
  // quantities.
  RunPage("<html>\n" + Row("2147483647", "3001") + Row("2147483647", "3001"));
  EXPECT_NE(Output("page.txt").find("TOTAL PIECES = 4294967294\r\n"), std::string::npos);
}

TEST_F(ConversionRunTest, BinaryBytesPassThroughAndAFinalByte26EndsThePage) {
  const std::string nul_description("a\0b\xff", 4);
  const std::string page =
      "<html>\n<td>1</td><td><a href=\"/inv/parts/3001\">x</a></td><td>R\xe9"
      "d</td><td>" +
      nul_description + "</td>\n" + Row("1", "3001") + "\x1a\r\n";
  RunPage(page);
  const std::string model = Output("page.ldr");
  EXPECT_NE(model.find("1 555 400 0 400 1 0 0 0 1 0 0 0 1 3001.DAT\r\n"), std::string::npos);
  const std::string report = Output("page.txt");
  EXPECT_NE(report.find("3001.DAT            1       555     R\xe9"
                        "d" +
                        std::string(27, ' ') + nul_description + "\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("TOTAL PIECES = 2\r\nDIFFERENT PARTS = 2\r\n"), std::string::npos);
}

TEST_F(ConversionRunTest, EveryMissingNameReachesTheReportBeyondTenThousandSlots) {
  std::string list;
  // 9990 known names and the page's 25 missing ones come to 10015, past the ten thousand of the
  // test's name.
  for (int i = 0; i < 9990; ++i) list.append("p").append(std::to_string(i)).append(".dat\n");
  WriteBytes(dir / "big.lst", list);
  parts.LoadPartsIndex(dir / "big.lst", RealFileSystem());
  std::string page = "<html>\n";
  for (int i = 0; i < 25; ++i) page += Row("1", std::string("m").append(std::to_string(i)));
  const auto summary = RunPage(page);
  EXPECT_EQ(summary.missing_parts, 25);
  const std::string report = Output("page.txt");
  EXPECT_NE(report.find("M0.DAT\r\n"), std::string::npos);
  // The separator right after the last name shows that the list is complete and properly closed.
  EXPECT_NE(report.find("M24.DAT\r\n" + kSeparator + "\r\n"), std::string::npos);
}

// Every file of the folder with its bytes ("a folder" for a folder).
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  // The map sorts by name, so two snapshots compare equal whatever order the folder is listed in.
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    contents[entry.path().filename().string()] = entry.is_directory() ? "a folder" : ReadBytes(entry.path().string());
  }
  return contents;
}

// Runs that fail: the error names the failure (and the file, when there is
// one), document_path is where the run got to, and the folder is as it was:
// every earlier output kept, no new one made.
TEST_F(ConversionRunTest, FailedRunsLeaveTheFolderAsItWas) {
  // The bad quantity stands between two good rows, so the run fails after it has begun its outputs
  // and with input still to come.
  const std::string bad_quantity =
      "<html>\n<h2 id=\"settitle\">T</h2>\n" + Row("1", "3001") + Row("2 ", "3001") + Row("1", "3001");
  struct Case {
    std::string name;
    std::string page;       // the page's file name in the scratch folder; empty for no page path
    std::string bytes;      // the page's bytes; nothing for no page file
    std::string favorites;  // in the scratch folder unless absolute
    PiecesMode mode;
    std::string error;
    std::string file;      // in the scratch folder unless absolute or empty
    std::string document;  // likewise; "before" for untouched
  };
  // The document column shows how early a failure comes. The checks of the page itself fail with
  // "before", a favourites file that cannot be created stops the run at the model, and a bad row
  // or a full device is noticed only once the report is begun.
  const Case cases[] = {
      {"quantity with a blank, one piece", "page.htm", bad_quantity, "MLC_Favorites.txt", PiecesMode::OnePiece,
       "'2 ' is not a valid integer value", "", "page.txt"},
      {"quantity with a blank, more pieces", "page.htm", bad_quantity, "MLC_Favorites.txt", PiecesMode::MorePieces,
       "'2 ' is not a valid integer value", "", "page.txt"},
      {"missing page", "absent.htm", "", "MLC_Favorites.txt", PiecesMode::OnePiece, "File not found", "absent.htm",
       "before"},
      {"no page selected", "", "", "MLC_Favorites.txt", PiecesMode::OnePiece, "No inventory page is selected", "",
       "before"},
      {"favourites in a missing folder", "page.htm", kMozillaPage, "no-folder/MLC_Favorites.txt", PiecesMode::OnePiece,
       "Invalid filename", "no-folder/MLC_Favorites.txt", "page.ldr"},
      {"favourites on a full device", "page.htm", kMozillaPage, "/dev/full", PiecesMode::OnePiece, "Disk full",
       "/dev/full", "page.txt"},
      {"page named like its report", "x.txt", kMozillaPage, "MLC_Favorites.txt", PiecesMode::OnePiece,
       "The page would be overwritten by its output", "x.txt", "before"},
      {"page named like its model", "x.ldr", kMozillaPage, "MLC_Favorites.txt", PiecesMode::OnePiece,
       "The page would be overwritten by its output", "x.ldr", "before"},
      {"page named like its piece list", "x.inv", kMozillaPage, "MLC_Favorites.txt", PiecesMode::OnePiece,
       "The page would be overwritten by its output", "x.inv", "before"},
      {"page is the favourites file", "fav.htm", kMozillaPage, "fav.htm", PiecesMode::OnePiece,
       "The page would be overwritten by its output", "fav.htm", "before"},
  };
  const auto in_dir = [this](const std::string& name) {
    return name.empty() || name.starts_with('/') || name == "before" ? name : dir / name;
  };
  // "/dev/full" stands for the platform's always-full device, where it has one.
  const std::optional<std::string> full_disk = testing::FullDiskPath();
  std::string skipped;
  for (const Case& c : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      // Each case starts from an empty folder apart from the parts list, so nothing left by one
      // case can hide or cause a failure in the next.
      if (entry.path().filename() != "parts.lst") std::filesystem::remove_all(entry.path());
    }
    if (c.favorites == "/dev/full" && !full_disk) {
      skipped += " '" + c.name + "'";
      continue;
    }
    // Cases with empty bytes get no page file at all, which is what makes "absent.htm" missing.
    if (!c.bytes.empty()) WriteBytes(dir / c.page, c.bytes);
    WriteBytes(dir / "page.ldr", "earlier model");
    favorites_path = c.favorites == "/dev/full" ? *full_disk : in_dir(c.favorites);
    options.pieces_mode = c.mode;
    document_path = "before";
    // The snapshot is taken after the page and the earlier model are written, so it covers both: a
    // page overwritten by its own output would show.
    const auto before = FolderContents(dir.Path());
    try {
      Run(in_dir(c.page));
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.error) << c.name;
      EXPECT_EQ(e.File(), in_dir(c.file)) << c.name;
    }
    EXPECT_EQ(document_path, in_dir(c.document)) << c.name;
    EXPECT_EQ(FolderContents(dir.Path()), before) << c.name;
  }
  // The skip comes after the loop so that the other cases are still checked.
  if (!skipped.empty()) GTEST_SKIP() << "no always-full device on this platform for" << skipped;
}

TEST_F(ConversionRunTest, FavoritesOffLeavesTheFileAlone) {
  options.create_favorites = false;
  WriteBytes(favorites_path, "old contents");
  RunPage(kExplorerPage);
  EXPECT_EQ(Output("MLC_Favorites.txt"), "old contents");
}

// Files in the folder whose name starts with a dot: left-over temporaries.
std::size_t HiddenFiles(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}

// Every file operation of a run made to fail in turn, with every code of the
// error table, over the outputs of an earlier good run: the run raises that
// error naming the file, leaves no file open and no temporary behind, and
// every earlier output is byte for byte as it was, also when the failure
// comes while the finished outputs are put in place (the last four
// operations) and finds the outputs before it already replaced.
TEST_F(ConversionRunTest, EveryFailurePointLeavesTheEarlierOutputs) {
  const int codes[] = {2, 3, 4, 5, 100, 101, 106, 32};
  const std::string outputs[] = {"page.ldr", "page.inv", "MLC_Favorites.txt", "page.txt"};  // commit order
  std::int64_t injected = 0;
  bool left_open_unchecked = false;
  for (const auto& page : {kMozillaPage, kExplorerPage}) {
    WriteBytes(dir / "page.htm", page);
    // The author is in the model, so the earlier model differs from the one the failing runs
    // produce. With equal bytes, a model replaced and not put back would go unnoticed.
    author = "Someone Earlier";
    Run(dir / "page.htm");
    std::map<std::string, std::string> earlier, good;
    for (const auto& name : outputs) earlier[name] = Output(name);
    author = "Builder";
    // Operations are numbered from 1, so failing number 0 fails none and the object only counts.
    testing::FaultyFileSystem counter(0, 0);
    Run(dir / "page.htm", counter);
    for (const auto& name : outputs) good[name] = Output(name);
    const std::int64_t operations = counter.Operations();
    // The loop below reaches every point only if the counting run saw them.
    ASSERT_GT(operations, 8);
    const auto handles = testing::OpenHandleCount();

    for (std::int64_t n = 1; n <= operations; ++n) {
      for (const int code : codes) {
        // The counting run has replaced the outputs, so the earlier ones are put back before every
        // failing run.
        for (const auto& name : outputs) WriteBytes(dir / name, earlier[name]);
        document_path = "before";
        testing::FaultyFileSystem faulty(n, code);
        try {
          Run(dir / "page.htm", faulty);
          ADD_FAILURE() << "no error at " << n;
        } catch (const InOutError& e) {
          EXPECT_EQ(e.what(), InOutErrorText(code));
          EXPECT_TRUE(e.File() == dir / "page.htm" || e.File() == favorites_path || e.File().starts_with(dir / "page."))
              << e.File();
        }
        ++injected;
        if (handles) {
          EXPECT_EQ(testing::OpenHandleCount(), handles) << "a file left open at failure " << n;
        } else {
          // Without a handle count, each file is asked for by name. An empty answer means the
          // platform cannot tell; it is no failure here but is remembered for the skip at the end.
          for (const char* name : {"page.htm", "page.ldr", "page.inv", "MLC_Favorites.txt", "page.txt"}) {
            const auto held = testing::HeldOpenSomewhere(dir / name);
            if (!held) left_open_unchecked = true;
            EXPECT_FALSE(held.value_or(false)) << name << " left open at failure " << n;
          }
        }
        EXPECT_EQ(HiddenFiles(dir.Path()), 0u) << "a temporary left at failure " << n;
        for (std::int64_t i = 0; i < 4; ++i) {
          const std::string& name = outputs[i];
          EXPECT_TRUE(Output(name) == earlier[name]) << name << " at failure " << n;
        }
        // Operations 1 to 8: open the page and read its start (which tells
        // a page from an inventory file; this small page whole, then its
        // end), create the model and the piece list, create the favourites
        // file and write its header, create the report.
        const std::string expected_document = n <= 3 ? "before" : n < 8 ? dir / "page.ldr" : dir / "page.txt";
        EXPECT_EQ(document_path, expected_document) << n;
      }
    }
  }
  RecordProperty("failure_points_injected", static_cast<int>(injected));
  std::cout << "failure points injected: " << injected << "\n";
  if (left_open_unchecked) GTEST_SKIP() << "this platform cannot tell a file left open; every other check ran";
}

// Outputs that did not exist before a failed run do not exist after it.
TEST_F(ConversionRunTest, AFailedRunCreatesNoOutput) {
  WriteBytes(dir / "page.htm", kExplorerPage);
  testing::FaultyFileSystem counter(0, 0);
  Run(dir / "page.htm", counter);
  ASSERT_GT(counter.Operations(), 8);
  for (std::int64_t n = 1; n <= counter.Operations(); ++n) {
    for (const char* name : {"page.ldr", "page.inv", "MLC_Favorites.txt", "page.txt"})
      std::filesystem::remove(dir / name);
    // One code is enough here, as the test above goes through all of them.
    testing::FaultyFileSystem faulty(n, 101);
    EXPECT_THROW(Run(dir / "page.htm", faulty), InOutError);
    // Exactly two entries also rules out a left-over temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2) << n;  // parts.lst, page
  }
}

}  // namespace
}  // namespace quarvel
