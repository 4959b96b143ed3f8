// SPDX-License-Identifier: GPL-3.0-or-later
// The console's UTF-16 stream: characters arrive whole however the UTF-8
// bytes are cut by the buffer and the flushes.
#include "cli/console_stream_windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quarvel {
namespace {

TEST(ConsoleStreamTest, CharactersArriveWholeWhereverTheBytesAreCut) {
  const std::string text = "\xc3\xa9t\xc3\xa9-\xce\xb4-\xe6\x97\xa5-\xf0\x9f\xa7\xb1\n";  // été-δ-日-🧱
  const std::wstring wide = L"\u00e9t\u00e9-\u03b4-\u65e5-\U0001F9F1\n";
  // Written a byte at a time with a flush after each, then in 5000 copies
  // that overflow the buffer at every possible cut.
  for (const bool byte_by_byte : {true, false}) {
    std::vector<std::wstring> writes;
    std::wstring shown;
    {
      Utf16ConsoleBuffer buffer([&](const std::wstring& part) {
        writes.push_back(part);
        shown += part;
        return true;
      });
      std::ostream out(&buffer);
      if (byte_by_byte) {
        for (const char c : text) out << c << std::flush;
      } else {
        for (int i = 0; i < 5000; ++i) out << text;
      }
    }
    std::wstring expected;
    for (int i = 0; i < (byte_by_byte ? 1 : 5000); ++i) expected += wide;
    EXPECT_EQ(shown, expected);
    // No write ends inside a surrogate pair or holds a replacement character.
    for (const std::wstring& part : writes) {
      EXPECT_FALSE(part.back() >= 0xD800 && part.back() < 0xDC00);
      EXPECT_EQ(part.find(L'\uFFFD'), std::wstring::npos);
    }
  }
}

TEST(ConsoleStreamTest, AFailedWriteFailsTheStream) {
  Utf16ConsoleBuffer buffer([](const std::wstring&) { return false; });
  std::ostream out(&buffer);
  out << "text" << std::flush;
  EXPECT_TRUE(out.bad());
}

}  // namespace
}  // namespace quarvel
