#include <gtest/gtest.h>

#include "cli/unified_diff.hpp"

namespace {
using quindral::cli::UnifiedDiff;

TEST(UnifiedDiffTest, WritesHunksWithContextLikeDiff) {
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "same\n", "same\n"), "");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nfive\n6\n7\n8\n9\n"),
            "--- a/x\n+++ b/x\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "", "new\r\n"), "--- a/x\n+++ b/x\n@@ -0,0 +1,1 @@\n+new\r\n");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "last", "last\r\n"),
            "--- a/x\n+++ b/x\n@@ -1,1 +1,1 @@\n-last\n\\ No newline at end of file\n+last\r\n");
}

}  // namespace
