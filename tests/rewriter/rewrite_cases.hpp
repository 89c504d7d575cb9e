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
  bool heldBack = false;  // what RewriteLine returns: a rule kept part of the line as written
};

// Rewrites each input and compares it, and what RewriteLine returns, with the
// row's expectations, naming the row on failure.
inline void ExpectRewrites(std::span<const LineCase> cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE("input: [" + c.input + "]");
    std::string line = c.input;
    EXPECT_EQ(RewriteLine(line), c.heldBack);
    EXPECT_EQ(line, c.expected);
  }
}

}  // namespace quindral::rewriter::testing
