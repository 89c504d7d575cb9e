/*
 * Checks how many lines a conversion is said to have changed. Each case feeds a fresh counter the
 * whole original, then the whole converted text, and reads the total from Finish. A replaced line
 * counts once, not as one dropped and one added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/change_counter.hpp"

namespace {
using quindral::conversion::ChangeCounter;

struct CountCase {
  const char* what;
  std::vector<std::string> original;
  std::vector<std::string> converted;
  std::size_t expected;
};

// Numbered("a", 3) gives a0, a1, a2. Different prefixes keep the blocks of a case from sharing
// lines, so the expected counts are unambiguous.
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
  // Ten lines replaced by ten count 10, not 20. Unchanged lines after a gap must match again: in
  // the last case the b block separates 30 dropped lines from 2 added ones, so they sum to 32.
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

}  // namespace
