#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewrite_cases.hpp"
#include "rewriter/rewrite_line.hpp"

namespace {

struct LineCase {
  std::string input;
  std::string expected;
};

// Lines that only the normalisation and final clean-up stages change.
const std::vector<LineCase> kNormalisationCases = {
    {"a     b", "a b"},
    {"trigger1 = var(1) => 5", "trigger1 = var(1) >= 5"},
    {"x = < 5", "x <= 5"},
    {"x < = 5", "x <= 5"},
    {"x = 1 =! 5", "x = 1 != 5"},
    {"(x) = !Ctrl", "(x) !=Ctrl"},
    {"type = makeexplod", "type = Explod"},
    {"x = 1 , 2", "x = 1,2"},
    {"x = 1 . 5", "x = 1.5"},
    {"[State 200, 1]", "[State 200, 1]"},
    {"value = 3,", "value = 3"},
    {"value = 3,,", "value = 3,"},
    {"x != ", "x !"},
    {"a\t b", "a\t b"},
    {"name = \"K. F. M.\"", "name = \"K.F.M.\""},
    {"a -", "a "},
    {"=", ""},
    {"    ", ""},
    {"", ""},
    {"  x  =>  5  ", "x >= 5"},
    {"x = 1 = < 2 =! 3", "x = 1 <= 2 != 3"},
};

TEST(NormalisationTest, TableOfLines) {
  for (const LineCase& c : kNormalisationCases) {
    SCOPED_TRACE("input: [" + c.input + "]");
    std::string line = c.input;
    quindral::rewriter::RewriteLine(line);
    EXPECT_EQ(line, c.expected);
  }
}

// "=!" and "= !" at the "=" that assigns a trigger or parameter stay; the
// literal steps made "trigger1 !=Ctrl" of the first row, which the engine cannot read.
TEST(NormalisationTest, TheAssignmentIsNoOperator) {
  const std::vector<quindral::rewriter::testing::LineCase> cases = {
      {"trigger1 = !Ctrl", "trigger1 = !Ctrl", true},
      {"Trigger1 =! Alive", "Trigger1 =! Alive", true},
      {"\ttriggerall=!ishelper", "\ttriggerall=!ishelper", true},
      {"x =! 5", "x =! 5", true},
      {"triggerall = !var(59)", "triggerall = !var(59)", true},
      {"trigger1=!NumHelper(10000)", "trigger1=!NumHelper(10000)", true},
      {"ground.velocity_2 = !a", "ground.velocity_2 = !a", true},
      // Later occurrences are operators.
      {"trigger1 = var(1) =! 5", "trigger1 = var(1) != 5"},
      {"trigger1 = !a && b = !c", "trigger1 = !a && b !=c", true},
      {"trigger1 =! a =! b", "trigger1 =! a != b", true},
      // Before the first "=" stands no parameter name.
      {"(x) = !Ctrl", "(x) !=Ctrl"},
      {"a b = !c", "a b !=c"},
      {"1x =! 2", "1x != 2"},
      {"= !a", "!=a"},
  };
  quindral::rewriter::testing::ExpectRewrites(cases);
}

// An "=" that ends a parameter name stands for an empty value, which the
// engine reads; without it the engine drops the line ("guardflag") or misses
// a required key ("reversal.attr").
TEST(NormalisationTest, AKeyWithAnEmptyValueKeepsItsEquals) {
  const std::vector<quindral::rewriter::testing::LineCase> cases = {
      {"guardflag =", "guardflag =", true},
      {"reversal.attr =", "reversal.attr =", true},
      {"  attr=  ", "attr=", true},
      {"\tguardflag\t=", "\tguardflag\t=", true},
      // An "=" after a value, or after no parameter name, still goes.
      {"value = 3 =", "value = 3 "},
      {"trigger1 = var(1) =", "trigger1 = var(1) "},
      {"1x =", "1x "},
      {"a b =", "a b "},
      {"=", ""},
  };
  quindral::rewriter::testing::ExpectRewrites(cases);
}

}  // namespace
