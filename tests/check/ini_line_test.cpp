/*
 * Holds ReadIniLine to a table of single lines, from empty ones to broken section headers,
 * checking the kind, key, value and quote flag that come out. A second test covers SectionWord,
 * which takes a header's text down to the word that sections are matched on. Neither needs any
 * state between lines, the line number being passed in.
 */
#include "check/ini_line.hpp"

#include <gtest/gtest.h>

namespace quindral::check {
namespace {

using Kind = IniLine::Kind;

struct Case {
  const char* raw;
  Kind kind;
  const char* key;  // or the section's text
  const char* value;
  bool semicolonInQuotes;
};

// A semicolon cuts the line even inside quotes: in name = "a;b" the value is left as "a with its
// quote open and the flag set, while in "a" ; "b" the semicolon stands between the quoted texts
// and the flag stays false.
constexpr Case kCases[] = {
    {"", Kind::Empty, "", "", false},
    {"  ; a comment", Kind::Empty, "", "", false},
    {"[Statedef 200] ; x", Kind::Section, "Statedef 200", "", false},
    {"[State 200, 1", Kind::BrokenSection, "", "", false},
    {"[State 200 ; ]", Kind::BrokenSection, "", "", false},
    {"Type = ChangeState", Kind::Key, "type", "ChangeState", false},
    {"\ttrigger1\t=  time = 5 \t", Kind::Key, "trigger1", "time = 5", false},
    {"trigger1 time = 0", Kind::Key, "trigger1", "0", false},
    {"value =", Kind::Key, "value", "", false},
    {"value 5", Kind::KeyWithoutEquals, "value", "", false},
    {"value", Kind::Word, "", "", false},
    {"= 5", Kind::Word, "", "", false},
    {"name = \"a;b\"", Kind::Key, "name", "\"a", true},
    {"name = \"a\" ; \"b\"", Kind::Key, "name", "\"a\"", false},
};

TEST(IniLineTest, EachLineReadsAsTheEngineReadsIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.raw);
    const IniLine line = ReadIniLine(c.raw, 7);
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.number, 7u);
    if (c.kind == Kind::Section) {
      EXPECT_EQ(line.section, c.key);
    } else {
      EXPECT_EQ(line.key, c.key);
    }
    EXPECT_EQ(line.value, c.value);
    EXPECT_EQ(line.semicolonInQuotes, c.semicolonInQuotes);
  }
}

TEST(IniLineTest, ASectionIsMatchedOnItsFirstWordInLowerCase) {
  EXPECT_EQ(SectionWord(" Files "), "files");
  EXPECT_EQ(SectionWord("Palette Keymap"), "palette");
  EXPECT_EQ(SectionWord("Command\tx"), "command");
}

}  // namespace
}  // namespace quindral::check
