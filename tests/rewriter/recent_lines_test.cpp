/*
 * Tests a small store of rewritten lines through its two-step use: Recall either replaces the line
 * with its kept result or returns false and notes the line, and Remember then gives that noted
 * line its result. The last test compares RewriteLine with RewriteLineByRules while many lines
 * compete for the slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewriter/recent_lines.hpp"
#include "rewriter/rewrite_line.hpp"

namespace {
using quindral::rewriter::RecentLines;

struct KeptCase {
  const char* what;
  std::string line;
  std::string result;
  bool kept;
};

TEST(RecentLinesTest, KeepsLinesAndResultsThatFitTheirSlot) {
  const std::string longest(RecentLines::kLongest, 'a');
  // Line and result are each held to kLongest: the last row has a line that fits and is still not
  // kept, because its result is one byte over.
  const KeptCase cases[] = {
      {"a short line", "x = 1", "x= 1", true},
      {"a line that became empty", ",", "", true},
      {"line and result of the longest kept", longest, longest, true},
      {"a line one byte too long", longest + "b", longest + "b", false},
      {"a result one byte too long", longest, longest + "b", false},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new store for each row keeps an earlier row's line from affecting this one.
    RecentLines recent;
    std::string first = c.line;
    ASSERT_FALSE(recent.Recall(first));
    // A miss must leave the text alone, since the caller still has to rewrite it.
    EXPECT_EQ(first, c.line);
    recent.Remember(c.result);
    std::string again = c.line;
    EXPECT_EQ(recent.Recall(again), c.kept);
    EXPECT_EQ(again, c.kept ? c.result : c.line);
  }
}

TEST(RecentLinesTest, ALineRecallsOnlyItsOwnResult) {
  RecentLines recent;
  std::string line = "trigger1 = Time = 1";
  ASSERT_FALSE(recent.Recall(line));
  recent.Remember("trigger1 = Time= 1");
  // These differ from the kept line by one digit, by case and by a trailing blank, so a match must
  // be byte for byte.
  for (const std::string other : {"trigger1 = Time = 2", "Trigger1 = Time = 1", "trigger1 = Time = 1 "}) {
    std::string text = other;
    EXPECT_FALSE(recent.Recall(text)) << other;
    EXPECT_EQ(text, other);
  }
  std::string unremembered = "ctrl = 0";
  ASSERT_FALSE(recent.Recall(unremembered));
  EXPECT_FALSE(recent.Recall(unremembered)) << "a line noted but never given its result is not kept";
}

// Many more lines than slots, each twice: lines take slots from one another,
// and every one still comes out as the rules make it.
TEST(RecentLinesTest, RewriteLineAgreesWithTheRulesWhileSlotsAreTakenOver) {
  std::vector<std::string> lines;
  // Two different lines per step make eight for each entry.
  for (std::size_t k = 0; k < 4 * RecentLines::kEntries; ++k) {
    lines.push_back("trigger1 = var " + std::to_string(k) + " => " + std::to_string(k % 7));
    lines.push_back("value = " + std::to_string(k) + ", " + std::to_string(k));
  }
  // The second round meets lines whose result may be kept or may have been displaced; both must
  // give the same text.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& line : lines) {
      std::string recalled = line;
      quindral::rewriter::RewriteLine(recalled);
      std::string byRules = line;
      quindral::rewriter::RewriteLineByRules(byRules);
      ASSERT_EQ(recalled, byRules) << line;
    }
  }
}

}  // namespace
