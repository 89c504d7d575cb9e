#include <gtest/gtest.h>

#include "cli/readable_diff.hpp"
#include "cli/unified_diff.hpp"

namespace {
using quindral::cli::EndsAllInCrLf;
using quindral::cli::LineEnds;
using quindral::cli::ReadableDiff;
using quindral::cli::UnifiedDiff;

TEST(UnifiedDiffTest, WritesHunksWithContextLikeDiff) {
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "same\n", "same\n"), "");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nfive\n6\n7\n8\n9\n"),
            "--- a/x\n+++ b/x\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "", "new\r\n"), "--- a/x\n+++ b/x\n@@ -0,0 +1,1 @@\n+new\r\n");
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

TEST(ReadableDiffTest, SaysOnceWhenTheLineEndsBecomeCrLf) {
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\r\nb\r\n", "a\r\nb\r\n", {}).text, "");
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\nb\n", "a\r\nb\r\n", {}).text, "hero/a.cmd: os fins de linha passam a CR LF\n");
  EXPECT_EQ(ReadableDiff("hero/a.cmd", "a\r\nb\r\n", "a\r\nc\r\n", {}).text,
            "--- a/hero/a.cmd\n+++ b/hero/a.cmd\n@@ -1,2 +1,2 @@\n a\n-b\n+c\n");
}

TEST(ReadableDiffTest, EndsAllInCrLfLooksAtEveryLineEnd) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"", true},          {"a\r\n", true},     {"a\r\nb\r\n", true}, {"a", false},         {"a\n", false},
      {"a\r", false},      {"a\r\nb\n", false}, {"a\nb\r\n", false},  {"a\r\r\n", false}, {"a\r\nb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(EndsAllInCrLf(c.text), c.expected);
  }
}

}  // namespace
