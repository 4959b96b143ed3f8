// SPDX-License-Identifier: GPL-3.0-or-later
// A page's titles and rows as the page source hands them out, where its
// lines lie across the reader's buffer fills.
#include "convert/input/row_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "convert/library/parts_index.h"
#include "support/temp_dir.h"

namespace quarvel {
namespace {

using testing::TempDir;
using testing::WriteBytes;

std::vector<std::string> Fields(const InventoryRow& row) {
  return {row.quantity, row.part_file, row.color_name, row.description};
}

struct PageCase {
  const char* dialect;
  const char* line_end;
  bool utf16 = false;  // saved as UTF-16 LE with its byte order mark, decoded past the look-ahead
};

// Lines handed out as views of the buffer end with the next read: a row
// whose lines a refill splits anywhere, its line end too, still reads whole,
// and so does a title kept across the return of the title to the row test,
// on a page decoded from UTF-16 as well.
TEST(RowSourceTest, LinesAcrossBufferFillsReadWhole) {
  TempDir dir;
  PartsIndex parts;
  PartLibrary library(parts, RealFileSystem());
  // The look-ahead, then each later fill; a second fill overwrites the
  // whole buffer.
  const std::size_t fill = std::size_t{64} << 10;
  for (const auto& [dialect, line_end, utf16] :
       {PageCase{"Mozilla", "\n"}, PageCase{"Explorer", "\r\n"}, PageCase{"Mozilla", "\r\n"},
        PageCase{"Explorer", "\n"}, PageCase{"Explorer", "\r\n", true}, PageCase{"Mozilla", "\n", true}}) {
    const bool explorer = std::string(dialect) == "Explorer";
    const std::string end = line_end;
    for (std::size_t shift = 0; shift < 160; ++shift) {
      std::string page = (explorer ? "<!DOCTYPE HTML>" : "<html>") + end + std::string(shift, ' ') + end;
      std::vector<SourceItem> expected;
      for (int i = 0; page.size() < 2 * fill + 400; ++i) {
        const std::string n = std::to_string(i);
        if (i % 3 == 0) {
          const std::string title = "Set " + n;
          page += (explorer ? "<H2 id=settitle>" + title + "</H2>" : "<h2 id=\"settitle\">" + title + "</h2>") + end;
          expected.push_back({true, title, {}});
        }
        const InventoryRow row{n, "P" + n + ".DAT", "Colour " + n, "Brick " + n};
        page += explorer ? "<TR bgColor=#eeeeee>" + end + "  <TD>" + n + "</TD>" + end +
                               "  <TD><A href=\"/inv/parts/p" + n + "\">p" + n + "</A></TD>" + end + "  <TD>Colour " +
                               n + "</TD>" + end + "  <TD>Brick " + n + "</TD>" + end + "</TR>" + end
                         : "<tr>" + end + "<td>" + n + "</td><td><a href=\"/inv/parts/p" + n + "\">p" + n +
                               "</a></td><td>Colour " + n + "</td><td>Brick " + n + "</td>" + end + "</tr>" + end;
        expected.push_back({false, {}, row});
      }
      if (utf16) {
        std::string wide = "\xFF\xFE";
        for (const char c : page) wide += std::string({c, '\0'});
        page = wide;
      }
      WriteBytes(dir / "page.htm", page);
      const auto source =
          OpenRowSource(RealFileSystem().OpenForReading(dir / "page.htm"), dir / "page.htm", "model", library);
      ASSERT_EQ(source->Dialect(), dialect);
      SourceItem item;
      std::size_t next = 0;
      while (source->Next(&item)) {
        ASSERT_LT(next, expected.size());
        const SourceItem& want = expected[next++];
        ASSERT_EQ(item.is_title, want.is_title) << dialect << " shift " << shift << " item " << next;
        if (want.is_title) {
          ASSERT_EQ(item.title, want.title) << dialect << " shift " << shift;
        } else {
          ASSERT_EQ(Fields(item.row), Fields(want.row)) << dialect << " shift " << shift;
        }
      }
      EXPECT_EQ(next, expected.size()) << dialect << " shift " << shift;
      source->Close();
    }
  }
}

}  // namespace
}  // namespace quarvel
