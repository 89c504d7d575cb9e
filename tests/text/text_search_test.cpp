#include <gtest/gtest.h>

#include <string>

#include "text/text_search.hpp"

namespace {
using namespace quindral::text;

TEST(FindTest, PositionsAreOneBasedAndZeroMeansAbsent) {
  EXPECT_EQ(FindNoCase(1, "trigger1 = VAR1 = 5", "var"), 12u);
  EXPECT_EQ(FindExact(1, "Ground.HitTime = 5", "ground.hittime ="), 0u);
  EXPECT_EQ(FindExact(1, "abcabc", "abc"), 1u);
  EXPECT_EQ(FindExact(2, "abcabc", "abc"), 4u);
  EXPECT_EQ(FindNoCase(4, "abc", "c"), 0u);  // one past the end
  EXPECT_EQ(FindNoCase(1, "", "a"), 0u);
  EXPECT_EQ(FindNoCase(1, "abc", ""), 0u);
  EXPECT_EQ(FindNoCase(3, "abC", "c"), 3u);
}

TEST(FindTest, NoCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(ContainsNoCase("SelfAnimExist", "ANIMEXIST"));
  EXPECT_FALSE(ContainsNoCase("[x]", "{X}"));           // brackets are not letters of another case
  EXPECT_FALSE(ContainsNoCase("\xC9t\xE9", "\xE9T\xE9"));  // accented bytes match only themselves
  EXPECT_TRUE(SameTextNoCase("[Info]", "[INFO]"));
  EXPECT_FALSE(SameTextNoCase("[Info]", "[Info] "));
  EXPECT_FALSE(SameTextNoCase("@", "`"));  // neighbours of the letter ranges do not fold
  EXPECT_TRUE(SameTextExact("a", "a"));
  EXPECT_FALSE(SameTextExact("a", "A"));
}

struct ReplaceCase {
  std::string text, find, replacement;
  Count count;
  CaseMode mode;
  std::string expected;
};

TEST(ReplaceTextTest, TableOfCases) {
  const ReplaceCase cases[] = {
      {"a,b,c", ",", ";", Count::First, CaseMode::Exact, "a;b,c"},
      {"a,b,c", ",", ";", Count::All, CaseMode::Exact, "a;b;c"},
      {"    ", "  ", " ", Count::All, CaseMode::Exact, "  "},  // never overlapping, never rescanned
      {"VelSet=1", "velset=", "velset =", Count::First, CaseMode::NoCase, "velset =1"},
      {"VelSet=1", "velset=", "velset =", Count::First, CaseMode::Exact, "VelSet=1"},
      {"aaa", "a", "aa", Count::All, CaseMode::Exact, "aaaaaa"},
      {"xAxa", "a", "", Count::All, CaseMode::NoCase, "xx"},
      {"abc", "", "z", Count::All, CaseMode::Exact, "abc"},
      {"", "a", "b", Count::All, CaseMode::Exact, ""},
      {"name=a name=b", "name=", "name =", Count::All, CaseMode::NoCase, "name =a name =b"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.find);
    std::string text = c.text;
    const bool changed = ReplaceText(text, c.find, c.replacement, c.count, c.mode);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(changed, c.text != c.expected);
  }
}

}  // namespace
