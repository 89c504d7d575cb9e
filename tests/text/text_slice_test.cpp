/*
 * Checks the one-based slice functions and the trimming functions on short literals, where counts
 * and positions beyond the end shorten or empty the result instead of failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/text_slice.hpp"

namespace {
using namespace quindral::text;

TEST(SliceTest, LeftMidRight) {
  EXPECT_EQ(MidChars("abc", 2, 10), "bc");
  EXPECT_EQ(MidChars("abc", 4, 1), "");
  EXPECT_EQ(MidChars("abc", 2), "bc");
  EXPECT_EQ(MidChars("abc", 99), "");
  EXPECT_EQ(LeftChars("abc", 0), "");
  EXPECT_EQ(LeftChars("abc", 5), "abc");
  EXPECT_EQ(RightChars("abc", 1), "c");
  EXPECT_EQ(RightChars("abc", 9), "abc");
  EXPECT_EQ(RightChars("", 1), "");
}

TEST(SliceTest, TrimRemovesBlanksOnly) {
  EXPECT_EQ(TrimSpaces("  \tx  "), "\tx");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces(" a b "), "a b");
  // The expected text is copied into its own string before the in-place trim changes the source,
  // so it stays valid even if TrimSpaces gives back a view into that source.
  for (std::string text : {"  \tx  ", "   ", "", " a b ", "ab"}) {
    const std::string expected(TrimSpaces(text));
    TrimSpacesInPlace(text);
    EXPECT_EQ(text, expected);
  }
}

TEST(SliceTest, TrimBlanksAndTabsRemovesBothAtTheEdgesOnly) {
  EXPECT_EQ(TrimBlanksAndTabs(" \t x \t y\t "), "x \t y");
  EXPECT_EQ(TrimBlanksAndTabs("\t \t"), "");
  EXPECT_EQ(TrimBlanksAndTabs(""), "");
  EXPECT_EQ(TrimBlanksAndTabs("\nx\n"), "\nx\n");
}

}  // namespace
