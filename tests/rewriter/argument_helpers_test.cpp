/*
 * Pins the exact text, blanks included, that the argument helpers leave behind. A table row's
 * input is copied into a string, the helper changes that string in place, and the result is
 * compared whole; WholeNumberFor instead returns its result, or nothing when the text gives no
 * usable number. A failing row does not stop its loop, so the trace names the row's input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/whole_number.hpp"

namespace {
using namespace quindral::rewriter;

struct KeywordCase {
  std::string before;
  std::string keyword;
  std::string after;
};

TEST(ParenthesizeArgumentTest, WrapsTheNumberAfterTheKeyword) {
  // Only the first occurrence counts: in "MyVar(1) = var 2" it is the tail of "MyVar", already
  // followed by a parenthesis, so the later "var 2" stays. Where something other than one plain
  // number follows, the blank after the keyword still goes, as in "Var -1" to "Var-1" and "Var 1
  // 2" to "Var1 2".
  const std::vector<KeywordCase> cases = {
      {"trigger1 = Var1 = 5", "var", "trigger1 = Var(1) = 5"},
      {"trigger1 = var 12 > 3", "var", "trigger1 = var(12) > 3"},
      {"trigger1 = var(3) = 1", "var", "trigger1 = var(3) = 1"},
      {"trigger1 = NumExplod > 0", "numexplod", "trigger1 = NumExplod> 0"},
      {"type = Helper", "helper", "type = Helper"},
      {"type = Helper   ", "helper", "type = Helper   "},
      {"trigger1 = AnimExist 200", "AnimExist", "trigger1 = AnimExist(200)"},
      {"trigger1 = Var1.x = 2", "var", "trigger1 = Var(1).x = 2"},
      {"trigger1 = Var 1 2 = 3", "var", "trigger1 = Var1 2 = 3"},
      {"trigger1 = MyVar(1) = var 2", "var", "trigger1 = MyVar(1) = var 2"},
      {"trigger1 = Var12ab = 3", "var", "trigger1 = Var(12)ab = 3"},
      {"trigger1 = Var 1 x", "var", "trigger1 = Var(1) x"},
      {"trigger1 = Var -1", "var", "trigger1 = Var-1"},
      {"trigger1 = time > 5", "var", "trigger1 = time > 5"},
  };
  for (const KeywordCase& c : cases) {
    SCOPED_TRACE("line: [" + c.before + "], keyword: " + c.keyword);
    std::string line = c.before;
    ParenthesizeArgument(line, c.keyword);
    EXPECT_EQ(line, c.after);
  }
}

TEST(QuoteArgumentTest, QuotesTheTailUnlessItHoldsAQuote) {
  // The argument is the whole rest of the line, trimmed, so "Pos X" stays one string. A quote
  // anywhere in it stops the quoting, but the blanks in front still go. The blank missing after
  // "=" is FixQuoteSpacing's to add.
  const std::vector<KeywordCase> cases = {
      {"name = x", "name =", "name =\"x\""},
      {"  NAME =   Pos X  ", "name =", "NAME =\"Pos X\""},
      {"name = a\"b", "name =", "name =a\"b"},
      {"name = \"x\"", "name =", "name =\"x\""},
      {"name =", "name =", "name =\"\""},
      {"name =   ", "name =", "name =\"\""},
      {"trigger1 = command != x", "= Command !=", "trigger1 = command !=\"x\""},
      {"trigger1 = x", "name =", "trigger1 = x"},
  };
  for (const KeywordCase& c : cases) {
    SCOPED_TRACE("line: [" + c.before + "], keyword: " + c.keyword);
    std::string line = c.before;
    QuoteArgument(line, c.keyword);
    EXPECT_EQ(line, c.after);
  }
}

struct ValueCase {
  std::string before;
  std::string after;
};

TEST(FixQuoteSpacingTest, PutsABlankBetweenEveryEqualsAndQuote) {
  const std::vector<ValueCase> cases = {
      {"a=\"b\" c!=\"d\"", "a= \"b\" c!= \"d\""},
      {"a= \"b\"", "a= \"b\""},
      {"a=b", "a=b"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE("line: [" + c.before + "]");
    std::string line = c.before;
    FixQuoteSpacing(line);
    EXPECT_EQ(line, c.after);
  }
}

TEST(PairToWholeNumbersTest, MakesBothHalvesWhole) {
  // Without a comma nothing happens. The first comma parts the halves and a further one is read as
  // a decimal point: "1,2,7" is 1 and 2.7, giving "1,3". Ties go to the even number, 2.5 to 2 and
  // 3.5 to 4.
  const std::vector<ValueCase> cases = {
      {"5,10", "5,10"},
      {"2.5,3.5", "2,4"},
      {"1,2,7", "1,3"},
      {"7 , 8", "7,8"},
      {",5", "0,5"},
      {"5,", "5,0"},
      {"15", "15"},
      {"2.5", "2.5"},
      {"", ""},
      // Halves with no number, or outside the 32-bit range, stay as written.
      {"a,2.5", "a,2"},
      {"S2 , S3", "S2,S3"},
      {"99999999999,1.5", "99999999999,2"},
      {"-2147483648,2147483647", "-2147483648,2147483647"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE("value: [" + c.before + "]");
    std::string value = c.before;
    PairToWholeNumbers(value);
    EXPECT_EQ(value, c.after);
  }
}

TEST(PairToWholeNumbersTest, LeavesThePartBeforeTheValueAlone) {
  // Index 12 is the "2" after "pausetime = ". The second half, "3, x", reads as 3 and loses its
  // tail.
  std::string line = "pausetime = 2.5,3, x";
  PairToWholeNumbers(line, 12);
  EXPECT_EQ(line, "pausetime = 2,3");
}

TEST(InsertEqualsOperatorTest, OnlyAValueWithoutOperatorGetsOne) {
  // The inserted text is " = ", and a blank the value already starts with is kept, hence two
  // blanks in the last row.
  const std::vector<ValueCase> cases = {
      {"5", " = 5"},    {">= 5", ">= 5"},  {"= 5", "= 5"}, {"<5", "<5"},
      {"!= 3", "!= 3"}, {"(5)", " = (5)"}, {"", ""},       {" 5", " =  5"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE("value: [" + c.before + "]");
    std::string value = c.before;
    InsertEqualsOperator(value);
    EXPECT_EQ(value, c.after);
  }
}

struct WholeCase {
  std::string value;
  // Decides whether "3,5" is 3.5, rounded to 4, or just its leading 3.
  DecimalComma comma;
  std::optional<std::string> whole;
};

TEST(WholeNumberForTest, RoundsNumbersAndKeepsEverythingElse) {
  // The 32-bit range applies to the rounded number: 2147483647.4 becomes 2147483647 and passes. A
  // negative fraction that rounds to zero loses its sign. Blanks alone count as 0, a tab alone as
  // no number.
  const std::vector<WholeCase> cases = {
      {"", DecimalComma::Read, "0"},
      {"   ", DecimalComma::Read, "0"},
      // Plain digits stand for themselves, but for leading zeros and the 32-bit range.
      {"0", DecimalComma::Read, "0"},
      {"007", DecimalComma::Read, "7"},
      {"123456789", DecimalComma::Ignore, "123456789"},
      {"2147483647", DecimalComma::Read, "2147483647"},
      {"2147483648", DecimalComma::Read, std::nullopt},
      {"2.5", DecimalComma::Read, "2"},
      {"3,5", DecimalComma::Read, "4"},
      {"3,5", DecimalComma::Ignore, "3"},
      {"12abc", DecimalComma::Read, "12"},
      {"-0.4", DecimalComma::Ignore, "0"},
      // The comma read as a point gives ",5" a number; left as it is, none.
      {",5", DecimalComma::Read, "0"},
      {",5", DecimalComma::Ignore, std::nullopt},
      {"- ,5", DecimalComma::Read, "0"},
      {"x,5", DecimalComma::Read, std::nullopt},
      {"S2", DecimalComma::Read, std::nullopt},
      {"-", DecimalComma::Read, std::nullopt},
      {"\t", DecimalComma::Read, std::nullopt},
      {"99999999999", DecimalComma::Read, std::nullopt},
      {"2147483647.4", DecimalComma::Ignore, "2147483647"},
      {"-2147483648", DecimalComma::Ignore, "-2147483648"},
      {"-2147483649", DecimalComma::Ignore, std::nullopt},
      {"1e400", DecimalComma::Read, std::nullopt},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE("value: [" + c.value + "], comma " + (c.comma == DecimalComma::Read ? "read" : "ignored"));
    EXPECT_EQ(WholeNumberFor(c.value, c.comma), c.whole);
  }
}

}  // namespace
