// A table of lines and what RewriteLine makes of them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "rewriter/rewrite_line.hpp"

namespace quindral::rewriter::testing {

struct LineCase {
  std::string input;
  std::string expected;
};

// Rewrites each input and compares it with its expected line, naming the row
// on failure: by the rules, and twice by RewriteLine, which the second time
// copies what the line became the first.
inline void ExpectRewrites(std::span<const LineCase> cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE("input: [" + c.input + "]");
    std::string byRules = c.input;
    RewriteLineByRules(byRules);
    EXPECT_EQ(byRules, c.expected);
    for (int time = 0; time < 2; ++time) {
      std::string line = c.input;
      RewriteLine(line);
      EXPECT_EQ(line, c.expected);
    }
  }
}

}  // namespace quindral::rewriter::testing
