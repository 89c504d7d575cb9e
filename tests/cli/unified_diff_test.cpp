/*
 * Pins down the text of diffs between two versions of a file, down to line ends, context and hunk
 * ranges. The plain diff takes a line-end mode and a context size; a variant sets blanks aside and
 * returns a count beside its text. The readable form replaces a pure change of line ends with one
 * sentence, and the test of CR LF detection covers what counts as such a text.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "cli/readable_diff.hpp"
#include "cli/unified_diff.hpp"

namespace {
using quindral::cli::EndsAllInCrLf;
using quindral::cli::LineEnds;
using quindral::cli::ReadableDiff;
using quindral::cli::UnifiedDiff;
using quindral::cli::UnifiedDiffIgnoringBlanks;

TEST(UnifiedDiffTest, WritesHunksWithContextLikeDiff) {
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "same\n", "same\n"), "");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nfive\n6\n7\n8\n9\n"),
            "--- a/x\n+++ b/x\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n");
  // An empty side has no first line, so its range is 0,0. The CR stays in the output because line
  // ends are kept by default.
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "", "new\r\n"), "--- a/x\n+++ b/x\n@@ -0,0 +1,1 @@\n+new\r\n");
  // With line ends kept, a missing end alone is a difference. The marker follows only the old
  // line, which has none.
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "last", "last\r\n"),
            "--- a/x\n+++ b/x\n@@ -1,1 +1,1 @@\n-last\n\\ No newline at end of file\n+last\r\n");
}

TEST(UnifiedDiffTest, IgnoringLineEndsComparesAndShowsLinesWithoutThem) {
  struct Case {
    const char* what;
    const char* before;
    const char* after;
    const char* expected;
  };
  // CR LF must be read as one end, or the CR LF texts would gain empty lines. Shown lines end in a
  // plain LF whatever they had, and an unended last line gets no marker.
  const Case cases[] = {
      {"LF against CR LF", "a\nb\n", "a\r\nb\r\n", ""},
      {"CR against CR LF", "a\rb\r", "a\r\nb\r\n", ""},
      {"a last line without its end", "a\nb", "a\r\nb\r\n", ""},
      {"a changed line among line ends of every kind", "a\rb\nc\r\nd", "a\r\nB\r\nc\r\nd\r\n",
       "--- a/x\n+++ b/x\n@@ -1,4 +1,4 @@\n a\n-b\n+B\n c\n d\n"},
      {"an empty line kept", "\n\nx\n", "\r\n\r\ny\r\n", "--- a/x\n+++ b/x\n@@ -1,3 +1,3 @@\n \n \n-x\n+y\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(UnifiedDiff("a/x", "b/x", c.before, c.after, LineEnds::Ignored), c.expected);
  }
}

// More context than the text has lines gives the whole text, as `diff -U` does.
TEST(UnifiedDiffTest, ContextBeyondTheTextShowsItAll) {
  const std::string all = "--- a/x\n+++ b/x\n@@ -1,3 +1,3 @@\n 1\n-2\n+two\n 3\n";
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n", "1\ntwo\n3\n", LineEnds::Kept, 50), all);
  // The largest size_t would wrap if simply added to a line number, so this row guards the
  // clipping to the text's bounds.
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n", "1\ntwo\n3\n", LineEnds::Kept, SIZE_MAX), all);
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n", "1\ntwo\n3\n", LineEnds::Kept, 0),
            "--- a/x\n+++ b/x\n@@ -2,1 +2,1 @@\n-2\n+two\n");
}

TEST(UnifiedDiffTest, IgnoringBlanksCountsTheLinesThatChangeOnlyInThem) {
  struct Case {
    const char* what;
    const char* before;
    const char* after;
    const char* expected;
    std::size_t blankOnly;
  };
  // Blanks go before the comparison but order stays: "x => 1" becomes "x=>1" and "x >= 1" becomes
  // "x>=1", a real change. In the dropped-line row the exact "a" must pair with "a", leaving " a"
  // as the removed line; pairing " a" instead would count a blank change.
  const Case cases[] = {
      {"trimmed, squeezed and removed blanks, tabs", "  a = 1\r\nb\t=  2 \r\nv = 0 , 0\r\n",
       "a = 1\r\nb = 2\r\nv = 0,0\r\n", "", 3},
      {"a blank-only line inside a hunk is context, as it was", "  a\r\nx => 1\r\n", "a\r\nx >= 1\r\n",
       "--- a/x\n+++ b/x\n@@ -1,2 +1,2 @@\n   a\n-x => 1\n+x >= 1\n", 1},
      {"a blank put inside a word is a blank change too", "ab\r\n", "a b\r\n", "", 1},
      {"a dropped line is a change", "a\r\n a\r\nb\r\n", "a\r\nb\r\n",
       "--- a/x\n+++ b/x\n@@ -1,3 +1,2 @@\n a\n- a\n b\n", 0},
      {"nothing changed", "a\r\n", "a\r\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto diff = UnifiedDiffIgnoringBlanks("a/x", "b/x", c.before, c.after);
    EXPECT_EQ(diff.text, c.expected);
    EXPECT_EQ(diff.blankOnlyLines, c.blankOnly);
  }
}

TEST(ReadableDiffTest, SaysOnceWhenTheLineEndsBecomeCrLf) {
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\r\nb\r\n", "a\r\nb\r\n", {}).text, "");
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\nb\n", "a\r\nb\r\n", {}).text,
            "hero/a.cmd: os fins de linha passam a CR LF\n");
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\r\nb\r\n", "a\r\nc\r\n", {}).text,
            "--- a/hero/a.cmd\n+++ b/hero/a.cmd\n@@ -1,2 +1,2 @@\n a\n-b\n+c\n");
}

TEST(ReadableDiffTest, EndsAllInCrLfLooksAtEveryLineEnd) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Empty text passes because it has no line to break the rule. "a\r\r\n" fails on its first CR,
  // which stands alone, and "a\r\nb" on its unended last line.
  const Case cases[] = {
      {"", true},     {"a\r\n", true},     {"a\r\nb\r\n", true}, {"a", false},       {"a\n", false},
      {"a\r", false}, {"a\r\nb\n", false}, {"a\nb\r\n", false},  {"a\r\r\n", false}, {"a\r\nb", false},
  };
  for (const Case& c : cases) {
    // PrintToString escapes CR and LF, so the trace shows which ends the case had.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(EndsAllInCrLf(c.text), c.expected);
  }
}

}  // namespace
