// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers as inventory quantities are read.
#include "convert/files/integer_text.h"

#include <gtest/gtest.h>

#include "convert/files/errors.h"

namespace quarvel {
namespace {

// ParseInteger is held to a table of accepted texts and one of refused texts, whose error must
// quote them. Leading blanks, one sign and a $, x or 0x prefix for base 16 pass; trailing blanks,
// tabs and values outside 32 bits do not, so -2147483648 is read and 2147483648 refused.
TEST(IntegerTextTest, AcceptedForms) {
  const std::pair<std::string, std::int32_t> cases[] = {
      {"2", 2},
      {"   2", 2},
      {"+7", 7},
      {"-2", -2},
      {"0", 0},
      {"007", 7},
      {"$1F", 31},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0Xff", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", INT32_MAX},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInteger(text), value) << text;
}

TEST(IntegerTextTest, RejectedFormsNameTheText) {
  const std::string cases[] = {"",    "2 ", " ",          "\t2",         "-",
                               "$",   "0x", "1.5",        "a",           "2a",
                               "+-2", "$G", "2147483648", "-2147483649", "99999999999999999999"};
  for (const auto& text : cases) {
    try {
      ParseInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const IntegerConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
  }
  // A NUL is shown, not taken for the end of the message.
  try {
    // The literal is split so that \0 does not take the 2 as an octal digit, and the length 3
    // keeps what follows the NUL.
    ParseInteger(
        std::string("1\0"
                    "2",
                    3));
    ADD_FAILURE() << "accepted a NUL";
  } catch (const IntegerConversionError& e) {
    EXPECT_STREQ(e.what(), "'1\\x002' is not a valid integer value");
  }
}

}  // namespace
}  // namespace quarvel
