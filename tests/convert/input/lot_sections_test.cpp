// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of a set's inventory: which lots of BrickLink XML and
// BrickStore files the model holds and which the notes list, and why.
#include <gtest/gtest.h>

#include "convert/input/xml_inventory.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::TempDir;
using testing::WriteBytes;

std::string Lot(const std::string& id, const std::string& qty, const std::string& marks = {},
                const std::string& type = "P") {
  return "<ITEM><ITEMTYPE>" + type + "</ITEMTYPE><ITEMID>" + id + "</ITEMID><COLOR>5</COLOR><QTY>" + qty + "</QTY>" +
         marks + "</ITEM>";
}

std::string BrickStoreLot(const std::string& id, const std::string& qty, const std::string& marks = {}) {
  return "<Item><ItemID>" + id + "</ItemID><ItemTypeID>P</ItemTypeID><ColorID>5</ColorID><Qty>" + qty + "</Qty>" +
         marks + "</Item>";
}

// The rows and the notes of each section in one line each, id:quantity.
std::string Sections(const XmlInventory& inventory) {
  std::string out = "rows";
  for (const auto& row : inventory.rows) out += " " + row.part_file + ":" + row.quantity;
  const std::pair<const char*, const std::vector<ReportNotes::LeftOut>*> sections[] = {
      {"extras", &inventory.notes.extras},
      {"alternates", &inventory.notes.alternates},
      {"counterparts", &inventory.notes.counterparts},
      {"excluded", &inventory.notes.excluded},
  };
  for (const auto& [name, lots] : sections) {
    if (lots->empty()) continue;
    out += std::string(" | ") + name;
    for (const auto& lot : *lots) {
      out += " " + lot.id + ":" + std::to_string(lot.quantity) + (lot.match_id.empty() ? "" : "#" + lot.match_id);
    }
  }
  if (!inventory.notes.not_placed.empty()) {
    out += " | not parts";
    for (const auto& item : inventory.notes.not_placed) out += " " + item.id + ":" + item.quantity;
  }
  return out;
}

class LotSectionsTest : public ::testing::Test {
 protected:
  LotSectionsTest() {
    WriteBytes(dir_ / "parts.lst", "3001.dat\n3003.dat\n3004.dat\n3010.dat\n3020.dat\n");
    index_.LoadPartsIndex(dir_ / "parts.lst", RealFileSystem());
  }

  XmlInventory Read(const std::string& text, bool extras) {
    PartLibrary library(index_, RealFileSystem());
    return ReadXmlInventory(text, dir_ / "inv.xml", library, extras);
  }

  TempDir dir_;
  PartsIndex index_;
};

TEST_F(LotSectionsTest, RegularItemsAreTheModelExtrasOnRequest) {
  const std::string extra = "<EXTRA>Y</EXTRA>";
  const std::string alternate = "<ALTERNATE>Y</ALTERNATE><MATCHID>1</MATCHID>";
  const std::string counterpart = "<COUNTERPART>Y</COUNTERPART>";
  const auto bricklink = [](const std::string& lots) { return "<INVENTORY>" + lots + "</INVENTORY>"; };
  const auto brickstore = [](const std::string& lots) {
    return "<BrickStoreXML><Inventory>" + lots + "</Inventory></BrickStoreXML>";
  };
  struct Case {
    std::string file;
    bool extras;
    std::string sections;
  };
  const Case cases[] = {
      // One lot of each section: 2 pieces placed, 15 left out.
      {bricklink(Lot("3001", "2") + Lot("3003", "3", extra) + Lot("3004", "5", alternate) +
                 Lot("3010", "7", counterpart)),
       false, "rows 3001.DAT:2 | extras 3003:3 | alternates 3004:5#1 | counterparts 3010:7"},
      // Asked for, the extras are rows in file order; alternates and
      // counterparts never are.
      {bricklink(Lot("3001", "2") + Lot("3003", "3", extra) + Lot("3004", "5", alternate) +
                 Lot("3010", "7", counterpart)),
       true, "rows 3001.DAT:2 3003.DAT:3 | alternates 3004:5#1 | counterparts 3010:7"},
      // "N" and an empty mark are regular; marks in any letter case.
      {bricklink(Lot("3001", "1", "<EXTRA>N</EXTRA><ALTERNATE></ALTERNATE>") + Lot("3003", "1", "<extra> y </extra>")),
       false, "rows 3001.DAT:1 | extras 3003:1"},
      // An alternate whose regular items are missing: still left out, with
      // its match id.
      {bricklink(Lot("3001", "4") + Lot("3020", "2", "<ALTERNATE>Y</ALTERNATE><MATCHID>7</MATCHID>")), false,
       "rows 3001.DAT:4 | alternates 3020:2#7"},
      // An extra that is also a regular item in another lot: the regular
      // lot placed, the extra lot apart, or placed beside it on request.
      {bricklink(Lot("3001", "4") + Lot("3001", "1", extra)), false, "rows 3001.DAT:4 | extras 3001:1"},
      {bricklink(Lot("3001", "4") + Lot("3001", "1", extra)), true, "rows 3001.DAT:4 3001.DAT:1"},
      // A counterpart that is also marked extra or alternate is a counterpart.
      {bricklink(Lot("3010", "1", extra + counterpart) + Lot("3004", "2", alternate + counterpart)), true,
       "rows | counterparts 3010:1 3004:2"},
      // An extra item that is no part is not placed, asked for or not.
      {bricklink(Lot("cty0001", "1", extra, "M") + Lot("3001", "1")), true, "rows 3001.DAT:1 | not parts cty0001:1"},
      {bricklink(Lot("cty0001", "1", counterpart, "M")), false, "rows | counterparts cty0001:1"},
      // BrickStore: Status X excludes a lot whatever else it says, E makes
      // it extra, I and no status are regular.
      {brickstore(BrickStoreLot("3001", "2", "<Status>I</Status>") + BrickStoreLot("3003", "3", "<Status>E</Status>") +
                  BrickStoreLot("3004", "4", "<Status>X</Status>") +
                  BrickStoreLot("3010", "5", "<Status>X</Status><CounterPart>true</CounterPart>") +
                  BrickStoreLot("3020", "6")),
       false, "rows 3001.DAT:2 3020.DAT:6 | extras 3003:3 | excluded 3004:4 3010:5"},
      {brickstore(BrickStoreLot("3001", "1", "<Alternate>true</Alternate><AlternateID>2</AlternateID>") +
                  BrickStoreLot("3003", "1", "<CounterPart>true</CounterPart>") +
                  BrickStoreLot("3004", "1", "<Status>E</Status>")),
       true, "rows 3004.DAT:1 | alternates 3001:1#2 | counterparts 3003:1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sections(Read(c.file, c.extras)), c.sections) << c.file << c.extras;
}

// Every lot of the file is a row or a note, with its quantity: the pieces
// add up to the file's, extras asked for or not.
TEST_F(LotSectionsTest, QuantitiesAddUp) {
  const std::string file = "<INVENTORY>" + Lot("3001", "2") + Lot("3003", "3", "<EXTRA>Y</EXTRA>") +
                           Lot("3004", "5", "<ALTERNATE>Y</ALTERNATE><MATCHID>1</MATCHID>") +
                           Lot("3010", "7", "<COUNTERPART>Y</COUNTERPART>") + Lot("9120-1", "1", {}, "I") +
                           Lot("3001", "11") + "</INVENTORY>";
  for (const bool extras : {false, true}) {
    const auto inventory = Read(file, extras);
    std::int64_t total = 0;
    for (const auto& row : inventory.rows) total += std::stoll(row.quantity);
    const std::int64_t placed = total;
    for (const auto* lots : {&inventory.notes.extras, &inventory.notes.alternates, &inventory.notes.counterparts,
                             &inventory.notes.excluded}) {
      for (const auto& lot : *lots) total += lot.quantity;
    }
    for (const auto& item : inventory.notes.not_placed) total += std::stoll(item.quantity);
    EXPECT_EQ(total, 29) << extras;
    EXPECT_EQ(placed, extras ? 16 : 13);
  }
}

}  // namespace
}  // namespace quarvel
