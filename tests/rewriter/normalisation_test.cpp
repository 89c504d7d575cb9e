#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    {"x =! 5", "x != 5"},
    {"trigger1 = !Ctrl", "trigger1 !=Ctrl"},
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

}  // namespace
