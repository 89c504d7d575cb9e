/*
 * Tests number handling from the strictest reader to the most lenient: a check for one number, a
 * check for a comma list, a reader that takes a leading number and ignores the rest, and two
 * functions that turn text into whole-number text. The tables share texts such as "1e", "1 2" and
 * "12abc", whose outcome depends on the function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "text/numbers.hpp"

namespace {
using namespace quindral::text;

TEST(IsNumericTextTest, OnlyTheSimpleNumberShape) {
  for (const char* yes : {"12", "-3", "1.", "1e5", ".5", "5.25", "+7", " \t 4 \t", "1E-3", "0", "9"}) {
    EXPECT_TRUE(IsNumericText(yes)) << yes;
  }
  // A blank between digits, an exponent without digits and a thousands comma each disqualify the
  // text, though blanks and tabs around a number do not.
  for (const char* no : {".",  "-",   "1e",  "1=",    "(",  "",    " ", "1 2", "&H10", "1,000",
                         "5-", "(5)", "1d3", "1.2.3", "e5", "1e+", "a", "\t",  "+",    "e"}) {
    EXPECT_FALSE(IsNumericText(no)) << no;
  }
}

struct PlainListCase {
  const char* text;
  bool plain;
};

TEST(IsPlainNumberListTest, NumbersSeparatedByCommasBlanksAndTabsLeftOut) {
  // Blanks and tabs are dropped before the shape is checked, so "1 e 5" counts as 1e5, but a line
  // break is not. Empty elements pass, and so does "1e", which IsNumericText refuses; "1e+" fails
  // in both.
  const PlainListCase cases[] = {
      {"0,8", true},         {"-3, -4", true},  {"1 0", true},        {"5.5,7", true},
      {",", true},           {"", true},        {" \t ", true},       {"5", true},
      {"5.", true},          {".5", true},      {"1.25", true},       {"1e", true},
      {"1E5", true},         {"1e-3", true},    {"+2,-.5", true},     {",,", true},
      {"1,,2", true},        {"\t3 ,\t", true}, {"1 e 5", true},      {"-1, 2, 3, 4", true},
      {"0+random%4", false}, {"[1,6]", false},  {"12+var(9)", false}, {"S2", false},
      {"-", false},          {".", false},      {"1e+", false},       {"1.2.3", false},
      {"--1", false},        {"1-", false},     {"e5", false},        {"0x10", false},
      {"1;2", false},        {"1\n", false},    {"-3),-8", false},    {"5,var(1)", false},
      {"-,1", false},        {"1,.", false},
  };
  for (const PlainListCase& c : cases) {
    SCOPED_TRACE(std::string("[") + c.text + "]");
    EXPECT_EQ(IsPlainNumberList(c.text), c.plain);
  }
}

struct ValueCase {
  const char* text;
  double value;
  bool hasDigits;
};

TEST(NumericValueTest, ReadsTheLeadingNumber) {
  // Reading stops at the first character that cannot continue the number: "  -12.5e1xyz" is -12.5
  // times 10, so -125. Blanks inside are skipped, which makes "1 2" twelve, and an incomplete
  // exponent is ignored. hasDigits separates a real zero from text without a number, since both
  // have the value 0.
  const ValueCase cases[] = {
      {"  -12.5e1xyz", -125, true},
      {"1 2", 12, true},
      {"- 5", -5, true},
      {"1,5", 1, true},
      {"12abc", 12, true},
      {"1.5.3", 1.5, true},
      {"", 0, false},
      {"abc", 0, false},
      {"-", 0, false},
      {".", 0, false},
      {"1e", 1, true},
      {"1e+", 1, true},
      {"\t3\n", 3, true},
      {"+.5", 0.5, true},
      {"2E2", 200, true},
      {"1e-400", 0, true},
      {"(5)", 0, false},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.text);
    const NumberReading reading = ReadNumber(c.text);
    EXPECT_DOUBLE_EQ(reading.value, c.value);
    EXPECT_EQ(reading.hasDigits, c.hasDigits);
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value);
  }
  // Too large a number becomes infinite instead of failing, whether through its exponent or its
  // 400 digits.
  EXPECT_TRUE(std::isinf(NumericValue("1e400")));
  EXPECT_TRUE(std::isinf(NumericValue("-1e400")));
  EXPECT_TRUE(std::isinf(NumericValue(std::string(400, '9'))));
}

struct WholeCase {
  const char* text;
  std::optional<std::string> expected;
};

TEST(RoundedValueTextTest, HalvesGoToEvenAndRangeIsChecked) {
  // The range is checked after rounding: 2147483647.4 rounds down and fits, while 2147483647.5
  // goes to the even 2147483648 and gives no value. Zero has no minus sign, even from -0.4, and
  // the words nan and inf count as text without a number.
  const WholeCase cases[] = {
      {"-0.4", "0"},
      {"2.5", "2"},
      {"3.5", "4"},
      {"0.5", "0"},
      {"1.5", "2"},
      {"-0.5", "0"},
      {"-1.5", "-2"},
      {"-2.5", "-2"},
      {"2147483647", "2147483647"},
      {"-2147483648", "-2147483648"},
      {"2147483647.4", "2147483647"},
      {"2147483647.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"abc", "0"},
      {"nan", "0"},
      {"inf", "0"},
      {"", "0"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RoundedValueText(c.text), c.expected);
  }
}

TEST(ToWholeNumberTextTest, FirstCommaIsADecimalPoint) {
  // In "-3,7" the value is -3.7 and rounds to -4. A second comma ends the number, so "1,5,7" is
  // read as 1.5 and gives 2.
  const WholeCase cases[] = {
      {"0,15", "0"},   {"0,5", "0"}, {"1,5", "2"}, {"2,5", "2"},   {"-3,7", "-4"},
      {"12abc", "12"}, {"abc", "0"}, {"", "0"},    {"1,5,7", "2"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToWholeNumberText(c.text), c.expected);
  }
}

}  // namespace
