// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 bytes to UTF-8, whole and split anywhere.
#include "convert/files/utf16_text.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(Utf16TextTest, DecodesBothByteOrdersWhereverThePiecesEnd) {
  struct Case {
    std::string bytes;
    bool big_endian;
    std::string utf8;
  };
  const Case cases[] = {
      {std::string("A\0\xE9\0", 4), false, "A\xC3\xA9"},
      {std::string("\0A\x20\xAC", 4), true, "A\xE2\x82\xAC"},
      {std::string("\x3D\xD8\x00\xDE", 4), false, "\xF0\x9F\x98\x80"},  // a surrogate pair
      {std::string("\x3D\xD8\x41\0", 4), false,
       "\xEF\xBF\xBD"
       "A"},  // a high half alone
      {std::string("\x00\xDC\x41\0", 4), false,
       "\xEF\xBF\xBD"
       "A"},                                             // a low half alone
      {"\x3D\xD8", false, "\xEF\xBF\xBD"},               // cut after a high half
      {std::string("A\0B", 3), false, "A\xEF\xBF\xBD"},  // an odd byte at the end
  };
  for (const Case& c : cases) {
    for (std::size_t piece = 1; piece <= c.bytes.size(); ++piece) {
      Utf16ToUtf8 decoder(c.big_endian);
      std::string out;
      for (std::size_t at = 0; at < c.bytes.size(); at += piece) decoder.Decode(c.bytes.substr(at, piece), &out);
      decoder.Finish(&out);
      EXPECT_EQ(out, c.utf8) << "piece " << piece << ": " << c.utf8;
    }
  }
}

}  // namespace
}  // namespace quarvel
