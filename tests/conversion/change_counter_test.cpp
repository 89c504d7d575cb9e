#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/change_counter.hpp"
#include "conversion/unified_diff.hpp"

namespace {
using quindral::conversion::ChangeCounter;
using quindral::conversion::UnifiedDiff;

struct CountCase {
  const char* what;
  std::vector<std::string> original;
  std::vector<std::string> converted;
  std::size_t expected;
};

std::vector<std::string> Numbered(const std::string& prefix, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ChangeCounterTest, CountsReplacedDroppedAndAddedLines) {
  const CountCase cases[] = {
      {"nothing changed", {"a", "b", "c"}, {"a", "b", "c"}, 0},
      {"one line replaced", {"a", "b", "c"}, {"a", "B", "c"}, 1},
      {"one line added", {"[Info]", "name"}, {"[Info]", "version", "name"}, 1},
      {"a state dropped", {"a", "[Statedef 150]", "x", "y", "b"}, {"a", "b"}, 3},
      {"every line replaced", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, 10},
      {"lines added at the end", {"a"}, {"a", "b", "c"}, 2},
      {"empty file", {}, {}, 0},
      {"a long state dropped", Joined(Joined(Numbered("a", 20), Numbered("guard", 60)), Numbered("b", 20)),
       Joined(Numbered("a", 20), Numbered("b", 20)), 60},
      {"a long run added", Joined(Numbered("a", 10), Numbered("b", 20)),
       Joined(Joined(Numbered("a", 10), Numbered("new", 40)), Numbered("b", 20)), 40},
      {"two lines added after a long state dropped",
       Joined(Joined(Joined(Numbered("a", 20), Numbered("guard", 30)), Numbered("b", 20)), Numbered("c", 20)),
       Joined(Joined(Joined(Numbered("a", 20), Numbered("b", 20)), Numbered("new", 2)), Numbered("c", 20)), 32},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    ChangeCounter counter;
    for (const std::string& line : c.original) counter.Original(line);
    for (const std::string& line : c.converted) counter.Converted(line);
    EXPECT_EQ(counter.Finish(), c.expected);
  }
}

TEST(UnifiedDiffTest, WritesHunksWithContextLikeDiff) {
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "same\n", "same\n"), "");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", "1\n2\n3\n4\nfive\n6\n7\n8\n9\n"),
            "--- a/x\n+++ b/x\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "", "new\r\n"), "--- a/x\n+++ b/x\n@@ -0,0 +1,1 @@\n+new\r\n");
  EXPECT_EQ(UnifiedDiff("a/x", "b/x", "last", "last\r\n"),
            "--- a/x\n+++ b/x\n@@ -1,1 +1,1 @@\n-last\n\\ No newline at end of file\n+last\r\n");
}

}  // namespace
