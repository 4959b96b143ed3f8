// Reading BrickLink XML and BrickStore files into rows: the colour and part
// mapping, quantities, items that are not parts, and telling such a file
// from a page.
#include "convert/xml_inventory.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "convert/bricklink_tables.h"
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
      {1, "15", "White"},             // not 511 Rubber White
      {114, "44", "Trans Bright Reddish Lilac"},  // not 284 Trans Reddish Lilac
  };
  for (const auto& [id, code, name] : pinned) {
    const auto color = FindBrickLinkColor(id);
    ASSERT_TRUE(color) << id;
    EXPECT_STREQ(color->LdrawCode, code) << id;
    EXPECT_STREQ(color->LdrawName, name) << id;
  }
  // No BrickLink id is negative, and codes from 10000 on name no colour the
  // mapping meant.
  for (const int id : {0, -1, 159, 160}) EXPECT_FALSE(FindBrickLinkColor(id)) << id;
  for (std::size_t i = 1; i < BrickLinkColors().size(); ++i) {
    EXPECT_LT(BrickLinkColors()[i - 1].BrickLinkId, BrickLinkColors()[i].BrickLinkId);
  }
}

class XmlInventoryTest : public ::testing::Test {
 protected:
  XmlInventoryTest() {
    WriteBytes(dir / "parts.lst", "3001.dat Brick 2 x 4\n3005.dat\n30071.dat\n3815b.dat\n6141.dat\n");
    index.LoadPartsIndex(dir / "parts.lst", RealFileSystem());
  }

  TXmlInventory Read(const std::string& text) {
    PartLibrary library(index, RealFileSystem());
    return ReadXmlInventory(text, dir / "inv.xml", library);
  }

  static std::string Item(const std::string& inner) { return "<ITEM>" + inner + "</ITEM>"; }

  TempDir dir;
  PartsIndex index;
};

TEST_F(XmlInventoryTest, MappingCases) {
  struct Case {
    std::string item;
    TInventoryRow row;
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
      // Known nowhere: the item id, in upper case, which the run reports missing.
      {Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3023pb01</ITEMID><COLOR>77</COLOR><QTY>1</QTY>"),
       {"1", "3023PB01.DAT", "Pearl Dark Grey", "", "148"}},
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
  };
  for (const auto& c : cases) {
    const auto inventory = Read("<INVENTORY>" + c.item + "</INVENTORY>");
    EXPECT_EQ(inventory.Format, "BrickLink XML");
    ASSERT_EQ(inventory.Rows.size(), 1u) << c.item;
    EXPECT_EQ(inventory.Rows[0], c.row) << c.item;
  }
}

TEST_F(XmlInventoryTest, ItemsThatAreNotPartsAndUnmappedColoursAreNoted) {
  const auto inventory = Read(
      "<?xml version=\"1.0\"?>\n<INVENTORY>\n" +
      Item("<ITEMTYPE>M</ITEMTYPE><ITEMID>cty0001</ITEMID><COLOR>0</COLOR><QTY>2</QTY>") +
      Item("<ITEMTYPE>I</ITEMTYPE><ITEMID>9120-1</ITEMID>") +
      Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3001</ITEMID><COLOR>0</COLOR>") +
      Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3005</ITEMID><COLOR>0</COLOR>") +
      Item("<ITEMTYPE>P</ITEMTYPE><ITEMID>3005</ITEMID>") + Item("<ITEMTYPE>P</ITEMTYPE><ITEMID> </ITEMID>") +
      "\n</INVENTORY>\n");
  EXPECT_EQ(inventory.Rows.size(), 3u);
  ASSERT_EQ(inventory.Notes.NotPlaced.size(), 3u);
  EXPECT_EQ(inventory.Notes.NotPlaced[2].TypeName, "Part");  // without an item id
  const auto& minifig = inventory.Notes.NotPlaced[0];
  EXPECT_EQ(std::tie(minifig.Type, minifig.TypeName, minifig.Id, minifig.Quantity),
            std::tie("M", "Minifig", "cty0001", "2"));
  EXPECT_EQ(inventory.Notes.NotPlaced[1].TypeName, "Instructions");
  ASSERT_EQ(inventory.Notes.UnmappedColors.size(), 2u);
  EXPECT_EQ(inventory.Notes.UnmappedColors[0].BrickLinkId, "0");
  EXPECT_EQ(inventory.Notes.UnmappedColors[0].Lots, 2);
  EXPECT_EQ(inventory.Notes.UnmappedColors[1].BrickLinkId, "");  // no COLOR element
  EXPECT_EQ(inventory.Rows[2].ColorName, "BrickLink color ");
}

TEST_F(XmlInventoryTest, BrickStoreDocument) {
  const auto inventory = Read(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE BrickStoreXML>\n<BrickStoreXML>\n"
      "<Inventory Currency=\"EUR\">\n"
      "<Item><ItemID>3001</ItemID><ItemTypeID>P</ItemTypeID><ColorID>5</ColorID><ColorName>Red</ColorName>"
      "<ItemName>Brick 2 x 4 &amp; more\n\tline</ItemName><Qty>7</Qty><Price>0.1</Price></Item>\n"
      "<Item><ItemID>hp001</ItemID><ItemTypeID>M</ItemTypeID><ItemName>Captain</ItemName><Qty>1</Qty></Item>\n"
      "</Inventory><GuiState Application=\"BrickStore\"/></BrickStoreXML>\n");
  EXPECT_EQ(inventory.Format, "BrickStore");
  ASSERT_EQ(inventory.Rows.size(), 1u);
  // Control characters in a value become blanks, so no value breaks a line.
  EXPECT_EQ(inventory.Rows[0], (TInventoryRow{"7", "3001.DAT", "Red", "Brick 2 x 4 & more  line", "4"}));
  ASSERT_EQ(inventory.Notes.NotPlaced.size(), 1u);
  EXPECT_EQ(inventory.Notes.NotPlaced[0].Name, "Captain");
}

// The parser itself never expands an entity a DOCTYPE declares: a file that
// declares them is refused before its values are read, but were it not, a
// billion laughs would stay one reference.
TEST(XmlParserTest, DeclaredEntitiesAreNotExpanded) {
  const std::string bomb =
      "<!DOCTYPE INVENTORY [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><INVENTORY><ITEM><ITEMID>&c;</ITEMID></ITEM></INVENTORY>";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_buffer(bomb.data(), bomb.size(), pugi::parse_default | pugi::parse_doctype));
  EXPECT_STREQ(document.child("INVENTORY").child("ITEM").child("ITEMID").text().get(), "&c;");
}

TEST(XmlDetectionTest, ByTheFirstLineWithText) {
  const std::pair<std::string, bool> cases[] = {
      {"<?xml version=\"1.0\"?>", true},
      {"<INVENTORY>", true},
      {"  \t<INVENTORY><ITEM>", true},
      {"\xEF\xBB\xBF<BrickStoreXML>", true},
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", false},
      {"<html><head>", false},
      {"<inventory>", false},
      {"", false},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(LooksLikeXmlInventory(line), expected) << line;
}

}  // namespace
}  // namespace quarvel
