// SPDX-License-Identifier: GPL-3.0-or-later
// Reading BrickLink XML and BrickStore files into rows: the colour and part
// mapping, quantities, items that are not parts, and telling such a file
// from a page.
#include "convert/input/xml_inventory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "convert/input/bricklink_tables.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// The ordinary colour where several LDraw colours share one BrickLink id.
TEST(BrickLinkColorsTest, SharedIdsMapToTheOrdinaryColour) {
  const std::tuple<int, const char*, const char*> pinned[] = {
      {11, "0", "Black"},
      {5, "4", "Red"},
      {86, "71", "Light Bluish Grey"},
      {85, "72", "Dark Bluish Grey"},
      {68, "484", "Dark Orange"},
      {77, "148", "Pearl Dark Grey"},
      {1, "15", "White"},                         // not 511 Rubber White
      {114, "44", "Trans Bright Reddish Lilac"},  // not 284 Trans Reddish Lilac
  };
  for (const auto& [id, code, name] : pinned) {
    const auto color = FindBrickLinkColor(id);
    ASSERT_TRUE(color) << id;
    EXPECT_STREQ(color->ldraw_code, code) << id;
    EXPECT_STREQ(color->ldraw_name, name) << id;
  }
  // Negative ids are colours too; codes from 10000 on name no colour the
  // mapping meant.
  const std::pair<int, const char*> negative[] = {{-1, "16"}, {-10, "493"}, {-11, "494"}, {-12, "495"}};
  for (const auto& [id, code] : negative) {
    const auto color = FindBrickLinkColor(id);
    ASSERT_TRUE(color) << id;
    EXPECT_STREQ(color->ldraw_code, code) << id;
  }
  for (const int id : {0, -2, 159, 160}) EXPECT_FALSE(FindBrickLinkColor(id)) << id;
  for (std::size_t i = 1; i < BrickLinkColors().size(); ++i) {
    EXPECT_LT(BrickLinkColors()[i - 1].brick_link_id, BrickLinkColors()[i].brick_link_id);
  }
}

class XmlInventoryTest : public ::testing::Test {
 protected:
  XmlInventoryTest() {
    WriteBytes(dir_ / "parts.lst",
               "3001.dat Brick 2 x 4\n3005.dat\n30071.dat\n3815b.dat\n6141.dat\n3062a.dat\n3062b.dat\n"
               "6225.dat      =Plate 1 x 2\n28653.dat     Plate 1 x 2 with Groove\n");
    index_.LoadPartsIndex(dir_ / "parts.lst", RealFileSystem());
  }

  XmlInventory Read(const std::string& text) {
    PartLibrary library(index_, RealFileSystem());
    return ReadXmlInventory(text, dir_ / "inv.xml", library);
  }

  static std::string Item(const std::string& inner) { return "<ITEM>" + inner + "</ITEM>"; }

  TempDir dir_;
  PartsIndex index_;
};

TEST_F(XmlInventoryTest, MappingCases) {
  struct Case {
    std::string item;
    InventoryRow row;
  };
  const Case cases[] = {
      // The item id wins when the library knows it, though the table also
      // maps LDraw 30071 to BrickLink 3005.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3005</ITEMID><COLOR>11</COLOR><QTY>4</QTY>"),
       {"4", "3005.DAT", "Black", "", "0"}},
      // Renumbered by the table to the name the library has.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>970</ITEMID><COLOR>86</COLOR><QTY>1</QTY>"),
       {"1", "3815B.DAT", "Light Bluish Grey", "", "71"}},
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>4073</ITEMID><COLOR>68</COLOR><QTY>2</QTY>"),
       {"2", "6141.DAT", "Dark Orange", "", "484"}},
      // Known nowhere, nor its mould: the item id, in upper case, which the
      // run reports missing.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3024pb01</ITEMID><COLOR>77</COLOR><QTY>1</QTY>"),
       {"1", "3024PB01.DAT", "Pearl Dark Grey", "", "148"}},
      // A print the library lacks: its mould, by the same chain.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3023pb01</ITEMID><COLOR>77</COLOR><QTY>1</QTY>"),
       {"1", "28653.DAT", "Pearl Dark Grey", "", "148"}},
      // BrickLink's colour 0, "not applicable": the main colour, not an
      // unmapped one.
      {Item("<ITEMID>3001</ITEMID><COLOR>0</COLOR>"), {"1", "3001.DAT", "Main Colour", "", "16"}},
      // A colour the table lacks: the main colour 16, named by its BrickLink id.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3001</ITEMID><COLOR>999</COLOR><QTY>3</QTY>"),
       {"3", "3001.DAT", "BrickLink color 999", "", "16"}},
      // Wanted lists: MINQTY less QTYFILLED; never below 0; without any, 1.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3001</ITEMID><COLOR>5</COLOR><MINQTY>5</MINQTY><QTYFILLED>2</QTYFILLED>"),
       {"3", "3001.DAT", "Red", "", "4"}},
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3001</ITEMID><COLOR>5</COLOR><MINQTY>2</MINQTY><QTYFILLED>7</QTYFILLED>"),
       {"0", "3001.DAT", "Red", "", "4"}},
      {Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR><MINQTY> 6 </MINQTY>"), {"6", "3001.DAT", "Red", "", "4"}},
      {Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR><REMARKS>x</REMARKS>"), {"1", "3001.DAT", "Red", "", "4"}},
      // QTY wins over MINQTY.
      {Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR><QTY>8</QTY><MINQTY>2</MINQTY>"), {"8", "3001.DAT", "Red", "", "4"}},
      // Leading zeros and blanks are a count as any other.
      {Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR><QTY> 007</QTY>"), {"7", "3001.DAT", "Red", "", "4"}},
      {Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR><MINQTY>2147483647</MINQTY><QTYFILLED>0</QTYFILLED>"),
       {"2147483647", "3001.DAT", "Red", "", "4"}},
      // A file name for an id is not given a second ".DAT".
      {Item("<ITEMID>3001.dat</ITEMID><COLOR>5</COLOR>"), {"1", "3001.DAT", "Red", "", "4"}},
      // The latest revision the library has; a part's own name before an
      // alias of it, though the table lists the alias first.
      {Item("<ITEMID>3062</ITEMID><COLOR>5</COLOR>"), {"1", "3062B.DAT", "Red", "", "4"}},
      {Item("<ITEMID>3023</ITEMID><COLOR>5</COLOR>"), {"1", "28653.DAT", "Red", "", "4"}},
      // Negative colour ids the table maps.
      {Item("<ITEMID>3001</ITEMID><COLOR>-10</COLOR>"), {"1", "3001.DAT", "Magnet", "", "493"}},
      // Element names in any letter case.
      {Item("<itemid>3001</itemid><Color>5</Color><qty>2</qty>"), {"2", "3001.DAT", "Red", "", "4"}},
  };
  for (const auto& c : cases) {
    const auto inventory = Read("<INVENTORY>" + c.item + "</INVENTORY>");
    EXPECT_EQ(inventory.format, "BrickLink XML");
    ASSERT_EQ(inventory.rows.size(), 1u) << c.item;
    EXPECT_EQ(inventory.rows[0], c.row) << c.item;
  }
}

// Comments, processing instructions and DOCTYPEs that declare no entities
// may come before the root, in any order; the root in any letter case.
TEST_F(XmlInventoryTest, PrologsThatDeclareNoEntitiesAreRead) {
  const std::string lots =
      Item("<ITEMID>3001</ITEMID><COLOR>5</COLOR>") + Item("<ITEMID>3005</ITEMID><COLOR>5</COLOR>");
  const std::string cases[] = {
      "<!-- from the shop -->\n<INVENTORY>" + lots + "</INVENTORY>",
      "<?xml-stylesheet type=\"text/xsl\" href=\"inv.xsl\"?><INVENTORY>" + lots + "</INVENTORY>",
      "<!DOCTYPE INVENTORY [\n<!ELEMENT INVENTORY (ITEM*)>\n<!ATTLIST INVENTORY v CDATA \"1\">\n]>\n<INVENTORY>" +
          lots + "</INVENTORY>",
      "<!DOCTYPE INVENTORY SYSTEM \"inventory.dtd\"><INVENTORY>" + lots + "</INVENTORY>",
      "<?xml version=\"1.0\"?><!--a--><?b?><!DOCTYPE inventory><inventory>" + lots + "</inventory>\n<!-- end -->\n",
      "<INVENTORY>" + Item("<ITEMID>30<![CDATA[01]]></ITEMID><COLOR>5</COLOR>") +
          Item("<ITEMID>30<!-- x -->05</ITEMID><COLOR>5</COLOR>") + "</INVENTORY>",
  };
  for (const auto& text : cases) {
    const auto inventory = Read(text);
    ASSERT_EQ(inventory.rows.size(), 2u) << text;
    EXPECT_EQ(inventory.rows[0].part_file, "3001.DAT") << text;
    EXPECT_EQ(inventory.rows[1].part_file, "3005.DAT") << text;
  }
}

TEST_F(XmlInventoryTest, ItemsThatAreNotPartsAndUnmappedColoursAreNoted) {
  const auto inventory = Read("<?xml version=\"1.0\"?>\n<INVENTORY>\n" +
                              Item("<ITEMTYPE>M</ITEMTYPE><ITEMID>cty0001</ITEMID><COLOR>0</COLOR><QTY>2</QTY>") +
                              Item("<ITEMTYPE>I</ITEMTYPE><ITEMID>9120-1</ITEMID>") +
                              Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3001</ITEMID><COLOR>0</COLOR>") +
                              Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3005</ITEMID><COLOR>0</COLOR>") +
                              Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3005</ITEMID>") +
                              Item("<ITEMTYPE>P</ITEMTYPE><ITEMID> </ITEMID>") + "\n</INVENTORY>\n");
  EXPECT_EQ(inventory.rows.size(), 3u);
  ASSERT_EQ(inventory.notes.not_placed.size(), 3u);
  EXPECT_EQ(inventory.notes.not_placed[2].type_name, "Part");  // without an item id
  const auto& minifig = inventory.notes.not_placed[0];
  EXPECT_EQ(std::tie(minifig.type, minifig.type_name, minifig.id, minifig.quantity),
            std::tie("M", "Minifig", "cty0001", "2"));
  EXPECT_EQ(inventory.notes.not_placed[1].type_name, "Instructions");
  ASSERT_EQ(inventory.notes.unmapped_colors.size(), 1u);
  EXPECT_EQ(inventory.notes.unmapped_colors[0].brick_link_id, "");  // no COLOR element
  EXPECT_EQ(inventory.notes.unmapped_colors[0].lots, 1);
  EXPECT_EQ(inventory.rows[2].color_name, "BrickLink color ");
}

TEST_F(XmlInventoryTest, BrickStoreDocument) {
  const auto inventory = Read(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE BrickStoreXML>\n<BrickStoreXML>\n"
      "<Inventory Currency=\"EUR\">\n"
      "<Item><ItemID>3001</ItemID><ItemTypeID>P</ItemTypeID><ColorID>5</ColorID><ColorName>Red</ColorName>"
      "<ItemName>Brick 2 x 4 &amp; more\n\tline</ItemName><Qty>7</Qty><Price>0.1</Price></Item>\n"
      "<Item><ItemID>hp001</ItemID><ItemTypeID>M</ItemTypeID><ItemName>Captain</ItemName><Qty>1</Qty></Item>\n"
      "</Inventory><GuiState Application=\"BrickStore\"/></BrickStoreXML>\n");
  EXPECT_EQ(inventory.format, "BrickStore");
  ASSERT_EQ(inventory.rows.size(), 1u);
  // Control characters in a value become blanks, so no value breaks a line.
  EXPECT_EQ(inventory.rows[0], (InventoryRow{"7", "3001.DAT", "Red", "Brick 2 x 4 & more  line", "4"}));
  ASSERT_EQ(inventory.notes.not_placed.size(), 1u);
  EXPECT_EQ(inventory.notes.not_placed[0].name, "Captain");
}

// The same lot in every encoding XML allows and the parser knows reads the
// same, its name past ASCII included.
TEST_F(XmlInventoryTest, EncodingsReadAlike) {
  // Each byte as one UTF-16 unit: enough for ASCII and Latin-1 text.
  const auto utf16 = [](const std::string& latin1, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : latin1) out += little ? std::string({c, '\0'}) : std::string({'\0', c});
    return out;
  };
  const auto file = [](const std::string& encoding, const std::string& name) {
    const std::string declaration = encoding.empty() ? "" : "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    return declaration + "<BrickStoreXML><Inventory><Item><ItemID>3001</ItemID><ColorID>5</ColorID><ItemName>" + name +
           "</ItemName></Item></Inventory></BrickStoreXML>";
  };
  const std::string utf8_name = "T\xC3\xBCr \xE2\x82\xAC";  // "Tür €" in UTF-8
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"UTF-8", file("", utf8_name), utf8_name},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + file("UTF-8", utf8_name), utf8_name},
      {"UTF-16 LE", utf16(file("UTF-16", "T\xFCr"), true), "T\xC3\xBCr"},
      {"UTF-16 BE", utf16(file("UTF-16", "T\xFCr"), false), "T\xC3\xBCr"},
      {"ISO-8859-1", file("ISO-8859-1", "T\xFCr"), "T\xC3\xBCr"},
      {"Windows-1252", file("windows-1252", "T\xFCr \x80"), utf8_name},
  };
  for (const auto& [encoding, bytes, name] : cases) {
    const auto inventory = Read(bytes);
    ASSERT_EQ(inventory.rows.size(), 1u) << encoding;
    EXPECT_EQ(inventory.rows[0], (InventoryRow{"1", "3001.DAT", "Red", name, "4"})) << encoding;
  }
}

// A large file is handed out lot by lot, a chunk of it read at a time, with
// lots cut at every place by the chunks' ends read as when the file is read
// whole.
TEST_F(XmlInventoryTest, LotsAreHandedOutBeforeTheRestOfTheFileIsRead) {
  std::string file = "<?xml version=\"1.0\"?>\n<INVENTORY>\n";
  std::size_t lots = 0;
  while (file.size() < (std::size_t{2} << 20)) {
    file += Item("<ITEMID>" + std::to_string(3001 + lots % 7) + "</ITEMID>\n<COLOR>5</COLOR><QTY>" +
                 std::to_string(1 + lots % 3) + "</QTY><REMARKS>lot " + std::to_string(lots) + "</REMARKS>") +
            "\n";
    ++lots;
  }
  file += "</INVENTORY>\n";
  std::size_t given = 0;
  const ByteSource read = [&](char* data, std::size_t capacity) {
    const std::size_t n = std::min(capacity, file.size() - given);
    std::memcpy(data, file.data() + given, n);
    given += n;
    return n;
  };
  PartLibrary library(index_, RealFileSystem());
  XmlInventoryReader reader(read, dir_ / "inv.xml", library);
  EXPECT_EQ(reader.Format(), kBrickLinkFormat);
  InventoryRow row;
  ASSERT_TRUE(reader.Next(&row));
  EXPECT_EQ(row, (InventoryRow{"1", "3001.DAT", "Red", "", "4"}));
  EXPECT_LT(given, file.size() / 4);
  std::vector<InventoryRow> rows = {row};
  while (reader.Next(&row)) rows.push_back(row);
  EXPECT_FALSE(reader.Next(&row));
  EXPECT_EQ(given, file.size());
  ASSERT_EQ(rows.size(), lots);
  for (std::size_t i = 0; i < lots; ++i) {
    EXPECT_EQ(rows[i].quantity, std::to_string(1 + i % 3)) << i;
    EXPECT_EQ(rows[i].part_file, rows[i % 7].part_file) << i;
  }
}

TEST(XmlDetectionTest, ByTheRootElementPastTheProlog) {
  const auto utf16le = [](const std::string& ascii) {
    std::string out;
    for (const char c : ascii) out += std::string({c, '\0'});
    return out;
  };
  const std::pair<std::string, bool> cases[] = {
      {"<?xml version=\"1.0\"?>", true},  // declared XML: the parser decides
      {"<INVENTORY>", true},
      {"  \t\r\n<INVENTORY><ITEM>", true},
      {"\xEF\xBB\xBF<BrickStoreXML>", true},
      {"<inventory>", true},
      {"<!-- saved by hand -->\n<INVENTORY>", true},
      {"<?xml-stylesheet href=\"a.xsl\"?><INVENTORY>", true},
      {"<!DOCTYPE INVENTORY [<!ELEMENT INVENTORY ANY> <!-- ] > -->]>\n<INVENTORY/>", true},
      {"\xFF\xFE" + utf16le("<?xml version=\"1.0\"?><INVENTORY>"), true},
      {utf16le("<INVENTORY>"), true},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">", false},
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html>", false},
      {"<html><head>", false},
      {"<INVENTORYX>", false},
      {"<!-- " + std::string(kInventoryLookAhead, ' ') + "--><INVENTORY>", false},
      {"", false},
  };
  for (const auto& [start, expected] : cases) EXPECT_EQ(LooksLikeXmlInventory(start), expected) << start.substr(0, 80);
}

}  // namespace
}  // namespace quarvel
