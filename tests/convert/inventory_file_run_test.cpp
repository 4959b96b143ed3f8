// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of inventory files: files that cannot be read write nothing,
// a file is told from a page by its content, and parts the library has
// moved are found in its parts folder, from a page and from an inventory file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "convert/conversion_run.h"
#include "convert/files/errors.h"
#include "convert/input/xml_inventory.h"
#include "support/conversion_setup.h"
#include "support/counting_file_system.h"
#include "support/faulty_file_system.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using testing::CountingFileSystem;
using testing::CrLfLines;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

const fs::path kFixtures = QUARVEL_FIXTURES_DIR;

class InventoryFileRunTest : public ::testing::Test, public testing::ConversionSetup {
 protected:
  void SetUp() override {
    if (!XmlInventoriesReadable()) GTEST_SKIP() << "this build has no XML parser";
  }
  InventoryFileRunTest() {
    options.placement = {{AxisMode::Increment, 10}, {AxisMode::Increment, 0}, {AxisMode::Increment, 0}};
    options.create_favorites = true;
    WriteBytes(favorites_path, "old favourites");
    LoadParts((kFixtures / "interop/parts.lst").string());
  }

  void LoadParts(const std::string& list) { parts.LoadPartsIndex(list, RealFileSystem()); }

  // A copy of the small LDraw library with its parts list beside its parts
  // folder, as a real library has it; 3023 (moved to 3023b) is in the folder
  // only, under a name in other letter case.
  void UseLibraryWithPartsFolder() {
    fs::create_directories(dir.Path() / "ldraw");
    fs::copy(kFixtures / "ldraw-mini/parts", dir.Path() / "ldraw/parts", fs::copy_options::recursive);
    // Written anew rather than renamed: a rename that only changes the case
    // keeps the old name on a file system that ignores case.
    const std::string moved = ReadBytes(dir / "ldraw/parts/3023.dat");
    fs::remove(dir.Path() / "ldraw/parts/3023.dat");
    WriteBytes(dir / "ldraw/parts/3023.Dat", moved);
    fs::copy_file(kFixtures / "interop/parts.lst", dir.Path() / "ldraw/parts.lst");
    LoadParts(dir / "ldraw/parts.lst");
  }

  // Converting a file of these bytes fails with message, naming the file,
  // and leaves every output and the document as they were.
  void ExpectFileRefused(const std::string& bytes, const std::string& message, FileSystem& files = RealFileSystem()) {
    try {
      Run("bad.xml", bytes, files);
      ADD_FAILURE() << "no error: " << message;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), message);
      EXPECT_EQ(e.File(), dir / "bad.xml");
    }
    for (const char* output : {"bad.ldr", "bad.inv", "bad.txt"}) EXPECT_FALSE(fs::exists(dir / output)) << message;
    EXPECT_EQ(Output("MLC_Favorites.txt"), "old favourites");
    EXPECT_EQ(document_path, "before");
  }

  // Converts a file made of these bytes, saved as name.
  ConversionSummary Run(const std::string& name, const std::string& bytes, FileSystem& files = RealFileSystem()) {
    WriteBytes(dir / name, bytes);
    return ConversionSetup::Run(dir / name, files);
  }
};

std::string BrickLinkItem(const std::string& id, const std::string& color, const std::string& qty) {
  return "<ITEM><ITEMTYPE>P</ITEMTYPE><ITEMID>" + id + "</ITEMID><COLOR>" + color + "</COLOR><QTY>" + qty +
         "</QTY></ITEM>\n";
}

TEST_F(InventoryFileRunTest, FilesThatAreNoInventoryNameTheReasonTheLineAndTheFileAndWriteNothing) {
  const std::string bomb =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE INVENTORY [\n <!ENTITY lol \"lol\">\n"
      " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
      " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
      " <!ENTITY lol9 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n]>\n"
      "<INVENTORY>" +
      BrickLinkItem("&lol9;", "5", "1") + "</INVENTORY>\n";
  // Larger than any inventory: 100 MB of good lots, made here, not kept.
  std::string huge = "<INVENTORY>\n";
  const std::string lot = BrickLinkItem("3001", "5", "1");
  huge.reserve((100u << 20) + lot.size());
  while (huge.size() < (100u << 20)) huge += lot;
  huge += "</INVENTORY>\n";

  const std::pair<std::string, std::string> cases[] = {
      {"<INVENTORY>\n" + BrickLinkItem("3001", "5", "1") + "<ITEM><ITEMID>3",
       "Not well-formed XML: no element found at line 3"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEM>\n</INVENTORY>\n", "Not well-formed XML: mismatched tag at line 2"},
      {"<?xml version=\"1.0\"?>\n\n<set><body>" + BrickLinkItem("3001", "5", "1") + "</body></set>\n",
       "Not a BrickLink or BrickStore inventory: its root element is <set> at line 3"},
      {"<?xml version=\"1.0\"?>\n", "Not well-formed XML: no element found at line 2"},
      {bomb, "Not an inventory: its DOCTYPE declares entities at line 3"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID>\n<QTY>two</QTY></ITEM>\n</INVENTORY>\n",
       "'two' is not a valid integer value at line 3"},
      {huge, "Inventory file larger than 64 MB"},
      // Not well-formed, each in its own way: no lot of it may pass.
      {"<INVENTORY>" + BrickLinkItem("3001", "5", "1") + "</INVENTORY>\n<INVENTORY>\n" +
           BrickLinkItem("3002", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: junk after document element at line 3"},
      {"<INVENTORY>\n" + BrickLinkItem("3001&nbsp;", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: undefined entity at line 2"},
      {"<!DOCTYPE INVENTORY SYSTEM \"inventory.dtd\">\n<INVENTORY>\n" + BrickLinkItem("3001&nbsp;", "5", "1") +
           "</INVENTORY>\n",
       "Not well-formed XML: undefined entity &nbsp; at line 3"},
      {"<INVENTORY>\n" + BrickLinkItem("3001 & 3002", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: not well-formed (invalid token) at line 2"},
      {"<INVENTORY>\n" + BrickLinkItem("3001\xFF", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: not well-formed (invalid token) at line 2"},
      {"<INVENTORY>\n<!-- a -- b -->\n" + BrickLinkItem("3001", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: not well-formed (invalid token) at line 2"},
      {"<INVENTORY a=\"1\" a=\"2\">\n" + BrickLinkItem("3001", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: duplicate attribute at line 1"},
      {"<INVENTORY>\n" + BrickLinkItem("3001", "5", "1") + "</INVENTORY>\nand more\n",
       "Not well-formed XML: junk after document element at line 4"},
      {"<INVENTORY>\n" + BrickLinkItem("3001&#0;", "5", "1") + "</INVENTORY>\n",
       "Not well-formed XML: reference to invalid character number at line 2"},
      {"<?xml version=\"1.0\" encoding=\"EBCDIC-37\"?><INVENTORY/>", "Not well-formed XML: unknown encoding at line 1"},
      // Quantities that are no count of bricks.
      {"<INVENTORY>\n\n" + BrickLinkItem("3001", "5", "-2") + "</INVENTORY>\n", "Negative QTY '-2' at line 3"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID>\n<MINQTY>-1</MINQTY></ITEM></INVENTORY>\n",
       "Negative MINQTY '-1' at line 3"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID><MINQTY>2147483647</MINQTY>\n<QTYFILLED>-2147483648</QTYFILLED></ITEM>"
       "</INVENTORY>\n",
       "Negative QTYFILLED '-2147483648' at line 3"},
      {"<BrickStoreXML><Inventory>\n<Item><ItemID>3001</ItemID><Qty>-4</Qty></Item></Inventory></BrickStoreXML>",
       "Negative Qty '-4' at line 2"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID><MINQTY>2147483648</MINQTY></ITEM></INVENTORY>\n",
       "'2147483648' is not a valid integer value at line 2"},
      // A field no inventory needs, in one piece of text or many.
      {"<INVENTORY>\n" + BrickLinkItem(std::string(std::size_t{64} << 10 | 1, 'x'), "5", "1") + "</INVENTORY>\n",
       "Field longer than 64 KB at line 2"},
      {"<INVENTORY>\n<ITEM><ITEMID>\n" + std::string(std::size_t{40} << 10, 'x') + "&amp;" +
           std::string(std::size_t{40} << 10, 'x') + "</ITEMID></ITEM></INVENTORY>\n",
       "Field longer than 64 KB at line 3"},
      // Every quantity is checked, also one that QTY makes unused.
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID><QTY>3</QTY>\n<MINQTY>-1</MINQTY></ITEM></INVENTORY>\n",
       "Negative MINQTY '-1' at line 3"},
      {"<INVENTORY>\n<ITEM><ITEMID>3001</ITEMID><QTY>3</QTY><QTYFILLED>-5</QTYFILLED></ITEM></INVENTORY>\n",
       "Negative QTYFILLED '-5' at line 2"},
      // Decimal digits only: no base, no plus sign.
      {"<INVENTORY>\n" + BrickLinkItem("3001", "5", "0x10") + "</INVENTORY>\n",
       "'0x10' is not a valid integer value at line 2"},
      {"<INVENTORY>\n" + BrickLinkItem("3001", "5", "+4") + "</INVENTORY>\n",
       "'+4' is not a valid integer value at line 2"},
      {"<INVENTORY>\n" + BrickLinkItem("3001", "5", "$10") + "</INVENTORY>\n",
       "'$10' is not a valid integer value at line 2"},
  };
  for (const auto& [bytes, message] : cases) ExpectFileRefused(bytes, message);
}

// Fails the Nth creation or write of an output: 1 is the model's creation,
// as in a folder the user may not write in, a later one a full disk.
class FailingOutputs : public CountingFileSystem {
 public:
  explicit FailingOutputs(std::int64_t fail_at)
      : outputs_(fail_at, fail_at == 1 ? io_code::kAccessDenied : io_code::kDiskFull) {}
  std::unique_ptr<LineWriter> Create(const std::string& path) override { return outputs_.Create(path); }

 private:
  testing::FaultyFileSystem outputs_;
};

// The file is read lot by lot as the outputs are written, yet fails as if
// read whole first: an error of its own, however far into it, goes before
// outputs that cannot be created or written, and leaves the document as it
// was.
TEST_F(InventoryFileRunTest, AnErrorOfTheFileGoesBeforeTheRunsOwnWhereverInTheFileItIs) {
  // More than the run parses before it begins the outputs.
  std::string lots;
  while (lots.size() < (std::size_t{1} << 20)) lots += BrickLinkItem("3001", "5", "1");
  const auto line = [](const std::string& bytes) {
    return " at line " + std::to_string(std::count(bytes.begin(), bytes.end(), '\n') + 1);
  };
  const std::string cut = "<INVENTORY>\n" + lots + "<ITEM><ITEMID>3";
  const std::string negative = "<INVENTORY>\n" + lots + "<ITEM><ITEMID>3001</ITEMID><QTY>-2</QTY></ITEM>";
  // A write soon after the four outputs' creations and the favourites'
  // header, long before the file's end.
  constexpr std::int64_t kEarlyWrite = 8;
  const std::tuple<std::string, std::int64_t, std::string> cases[] = {
      {cut, 1, "Not well-formed XML: no element found" + line(cut)},
      {negative + "</INVENTORY>\n", 1, "Negative QTY '-2'" + line(negative)},
      {cut, kEarlyWrite, "Not well-formed XML: no element found" + line(cut)},
      {cut, 0, "Not well-formed XML: no element found" + line(cut)},
  };
  for (const auto& [bytes, fail_at, message] : cases) {
    FailingOutputs files(fail_at);
    ExpectFileRefused(bytes, message, files);
  }

  // Without an error of the file's own the run's own errors are those a
  // page would meet.
  const std::string good = "<INVENTORY>\n" + lots + "</INVENTORY>\n";
  const std::tuple<std::int64_t, int, const char*, const char*> failures[] = {
      {1, io_code::kAccessDenied, "good.ldr", "good.ldr"},
      {kEarlyWrite, io_code::kDiskFull, "good.ldr", "good.txt"},
  };
  for (const auto& [fail_at, code, file, document] : failures) {
    FailingOutputs files(fail_at);
    try {
      Run("good.xml", good, files);
      ADD_FAILURE() << "no error at " << fail_at;
    } catch (const InOutError& e) {
      EXPECT_EQ(e.Code(), code);
      EXPECT_EQ(e.File(), dir / file);
    }
    EXPECT_EQ(document_path, dir / document);
    for (const char* output : {"good.ldr", "good.inv", "good.txt"}) EXPECT_FALSE(fs::exists(dir / output));
    EXPECT_EQ(Output("MLC_Favorites.txt"), "old favourites");
    document_path = "before";
  }
}

TEST_F(InventoryFileRunTest, ToldFromAPageByContentNotByName) {
  const auto summary = Run("6000.htm", "\r\n  \n<INVENTORY>\n" + BrickLinkItem("3001", "5", "2") +
                                           BrickLinkItem("99999", "7", "1") + "</INVENTORY>\n");
  EXPECT_EQ(DetectedDialect(dir / "6000.htm"), "BrickLink XML");
  EXPECT_EQ(summary.total_pieces, 3);
  // The title is the file name without extension; the colour column shows
  // LDraw's colour names.
  EXPECT_EQ(Output("6000.ldr"), CrLfLines({
                                    "0 6000",
                                    "0 Name: 6000.ldr",
                                    "0 Author: Builder",
                                    "0 Unofficial Model",
                                    "0 ROTATION CENTER 0 0 0 1 \"Custom\" ",
                                    "0 ROTATION CONFIG 0 0",
                                    "1 4 10 0 0 1 0 0 0 1 0 0 0 1 3001.DAT",
                                    "0 99999.DAT Blue (1)      missing",
                                    "0",
                                }));
  EXPECT_NE(Output("6000.txt")
                .find("3001.DAT            2       4       Red\r\n"
                      "99999.DAT ********* 1 ***** 1 ***** Blue *************************\r\n"),
            std::string::npos);
  // Gray pieces stay gray.
  options.placement.color_mode = ColorMode::GrayPieces;
  Run("6000.htm", "<INVENTORY>" + BrickLinkItem("3001", "5", "2") + "</INVENTORY>");
  EXPECT_NE(Output("6000.ldr").find("1 8 10 0 0 1 0 0 0 1 0 0 0 1 3001.DAT\r\n"), std::string::npos);
}

// Starts that once made a file be read as a page: a comment, a processing
// instruction or a DOCTYPE before the root, a lower-case root, UTF-16.
TEST_F(InventoryFileRunTest, InventoriesAreToldByTheirRootWhateverComesFirst) {
  const std::string inventory = "<INVENTORY>" + BrickLinkItem("3001", "5", "2") + "</INVENTORY>\n";
  std::string utf16;
  for (const char c : "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n" + inventory) utf16 += std::string({c, '\0'});
  const std::string starts[] = {
      "<!-- saved from the shop -->\r\n" + inventory,
      "<?xml-stylesheet href=\"i.xsl\"?>" + inventory,
      "<!DOCTYPE INVENTORY>\n" + inventory,
      "<inventory>" + BrickLinkItem("3001", "5", "2") + "</inventory>",
      "\xFF\xFE" + utf16,
  };
  for (const auto& bytes : starts) {
    const auto summary = Run("set.htm", bytes);
    EXPECT_EQ(DetectedDialect(dir / "set.htm"), "BrickLink XML") << bytes;
    EXPECT_EQ(summary.total_pieces, 2) << bytes;
    EXPECT_NE(Output("set.ldr").find(" 3001.DAT\r\n"), std::string::npos) << bytes;
  }
}

// Looking past blank lines for an inventory file's first text changes
// nothing for a page: the first line still decides the dialect and is not
// read as a row, the lines after it are.
TEST_F(InventoryFileRunTest, BlankLinesAtTheStartOfAPageAreReadAsBefore) {
  const std::string row = "<td>1</td><td><a href=\"/inv/parts/3001\">3001</a></td><td>Red</td><td>B</td>\n";
  EXPECT_EQ(Run("p.htm", "\n \n" + row + row).different_parts, 2);
  EXPECT_EQ(DetectedDialect(dir / "p.htm"), "Mozilla");
  EXPECT_EQ(Run("p.htm", row + row).different_parts, 1);
}

const std::string kMovedPage =
    "<html>\n"
    "<td>2</td><td><a href=\"/inv/parts/3023\">3023</a></td><td>Black</td><td>Plate 1 x 2</td>\n"
    "<td>1</td><td><a href=\"/inv/parts/3004\">3004</a></td><td>Red</td><td>Brick 1 x 2</td>\n"
    "<td>3</td><td><a href=\"/inv/parts/3023\">3023</a></td><td>Red</td><td>Plate 1 x 2</td>\n";

TEST_F(InventoryFileRunTest, MovedPartFoundInThePartsFolderFromAPageAndFromAFile) {
  UseLibraryWithPartsFolder();
  options.pieces_mode = PiecesMode::MorePieces;
  CountingFileSystem files;
  auto summary = Run("page.htm", kMovedPage, files);
  EXPECT_EQ(summary.missing_parts, 1);  // 3004 only
  const std::string model = Output("page.ldr");
  EXPECT_NE(model.find("1 0 10 0 0 1 0 0 0 1 0 0 0 1 3023.DAT\r\n"), std::string::npos);
  EXPECT_NE(model.find("0 3004.DAT Red (4)   Brick 1 x 2   missing\r\n"), std::string::npos);
  const std::string report = Output("page.txt");
  EXPECT_NE(report.find("\r\n3023.DAT            2       0       Black                         Plate 1 x 2   "
                        "moved to 3023b\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("MISSING PARTS = 1\r\n" + std::string(117, '-') + "\r\n3004.DAT\r\n"), std::string::npos);
  // The piece list has no mark; the favourites file lists the part.
  EXPECT_NE(Output("page.inv").find("Plate 1 x 2\r\n"), std::string::npos);
  EXPECT_NE(Output("MLC_Favorites.txt").find("\r\n3023.DAT\r\n"), std::string::npos);
  // Five pieces of 3023, one read of its file.
  EXPECT_EQ(files.OpenedNamed("3023.Dat"), 1);

  summary = Run("moved.xml", "<INVENTORY>" + BrickLinkItem("3023", "11", "2") + "</INVENTORY>");
  EXPECT_EQ(summary.missing_parts, 0);
  EXPECT_NE(Output("moved.txt").find("3023.DAT            2       0       Black   moved to 3023b\r\n"),
            std::string::npos);
}

// As a batch's pages and the window's conversions share it: one listing for
// every run until a file comes or goes.
TEST_F(InventoryFileRunTest, ASharedPartsFolderIsListedOnceUntilItChanges) {
  UseLibraryWithPartsFolder();
  CountingFileSystem files;
  PartsFolder folder;
  parts_folder = &folder;
  const std::string beside = PartsFolderBeside(parts.ListPath());
  // A folder changed just now may change again unseen within the same tick;
  // where folders keep no time of change, setting one may fail too.
  std::error_code ec;
  fs::last_write_time(beside, fs::file_time_type::clock::now() - std::chrono::hours(1), ec);
  // Where folders keep no time of change, each run lists the folder again.
  const int listings = RealFileSystem().ChangeStamp(beside).empty() ? 3 : 1;
  for (int run = 0; run < 3; ++run) {
    folder.Use(beside, files);
    EXPECT_EQ(Run("page.htm", kMovedPage, files).missing_parts, 1);
  }
  EXPECT_EQ(files.FilesListed(), listings);
  // 3023's title is still read once a run: a file may change without the folder.
  EXPECT_EQ(files.OpenedNamed("3023.Dat"), 3);

  fs::remove(dir.Path() / "ldraw/parts/3023.Dat");
  folder.Use(beside, files);
  EXPECT_EQ(Run("page.htm", kMovedPage, files).missing_parts, 3);  // 3004 and both rows of 3023
  EXPECT_EQ(files.FilesListed(), listings + 1);
}

TEST_F(InventoryFileRunTest, WithoutAPartsFolderMovedPartsStayMissing) {
  const auto summary = Run("page.htm", kMovedPage);  // interop/parts.lst has no parts folder beside it
  EXPECT_EQ(summary.missing_parts, 3);
  EXPECT_EQ(Output("page.txt").find("moved"), std::string::npos);
}

// The sections of a set, a print the library lacks and an unofficial part,
// as the report tells them; every piece of the file is placed or counted.
TEST_F(InventoryFileRunTest, TheReportAccountsForEveryLotLeftOut) {
  fs::create_directories(dir.Path() / "ldraw/Unofficial/parts");
  fs::copy_file(kFixtures / "interop/parts.lst", dir.Path() / "ldraw/parts.lst");
  WriteBytes(dir / "ldraw/Unofficial/parts/3001ptest.dat", "0 Made-up test part\n");
  LoadParts(dir / "ldraw/parts.lst");
  const auto lot = [](const std::string& id, const std::string& qty, const std::string& marks) {
    return "<ITEM><ITEMID>" + id + "</ITEMID><COLOR>5</COLOR><QTY>" + qty + "</QTY>" + marks + "</ITEM>\n";
  };
  const std::string file = "<INVENTORY>\n" + lot("3001", "2", "") + lot("3003", "3", "<EXTRA>Y</EXTRA>") +
                           lot("3004", "5", "<ALTERNATE>Y</ALTERNATE><MATCHID>1</MATCHID>") +
                           lot("3010", "7", "<COUNTERPART>Y</COUNTERPART>") + lot("3020pb001", "1", "") +
                           lot("3001ptest", "1", "") + "</INVENTORY>\n";
  auto summary = Run("set.xml", file);
  EXPECT_EQ(summary.total_pieces, 4);
  EXPECT_EQ(summary.missing_parts, 0);
  const std::string separator = std::string(117, '-') + "\r\n";
  std::string report = Output("set.txt");
  EXPECT_NE(report.find("\r\n3020.DAT            1       4       Red\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\n3001PTEST.DAT       1       4       Red   unofficial\r\n"), std::string::npos);
  EXPECT_NE(report.find("TOTAL PIECES = 4\r\n"), std::string::npos);
  EXPECT_NE(report.find(separator +
                        "PRINTS PLACED AS THEIR PLAIN MOULD = 1\r\n"
                        "3020pb001 placed as 3020: the print is not in the library\r\n" +
                        separator +
                        "EXTRA ITEMS NOT PLACED = 1 lot, 3 pieces: spare parts, placed only when extras are asked "
                        "for\r\n"
                        "3003                3       4       Red\r\n" +
                        separator +
                        "ALTERNATE ITEMS NOT PLACED = 1 lot, 5 pieces: they replace the regular items of their match "
                        "id in some sets\r\n"
                        "3004                5       4       Red                              match id 1\r\n" +
                        separator +
                        "COUNTERPART ITEMS NOT PLACED = 1 lot, 7 pieces: they are built from regular items\r\n"
                        "3010                7       4       Red\r\n" +
                        separator + "LEFT OUT OF THE MODEL = 3 lots, 15 pieces\r\n" + separator),
            std::string::npos)
      << report;

  options.place_extras = true;
  summary = Run("set.xml", file);
  EXPECT_EQ(summary.total_pieces, 7);
  report = Output("set.txt");
  EXPECT_NE(report.find("\r\n3003.DAT            3       4       Red\r\n"), std::string::npos);
  EXPECT_EQ(report.find("EXTRA ITEMS"), std::string::npos);
  EXPECT_NE(report.find("LEFT OUT OF THE MODEL = 2 lots, 12 pieces\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quarvel
