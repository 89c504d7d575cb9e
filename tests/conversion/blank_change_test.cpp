/*
 * Checks that two lines count as differing only in blanks when they do differ and become equal
 * once spaces and tabs are taken out.
 */
#include "conversion/run/blank_change.hpp"

#include <gtest/gtest.h>

namespace {
using quindral::conversion::DiffersOnlyInBlanks;

TEST(BlankChangeTest, OnlySpacesAndTabsCountAsBlanks) {
  struct Case {
    const char* before;
    const char* after;
    bool onlyBlanks;
  };
  // The Latin-1 literal is split because a hex escape swallows each hex digit after it, and b is
  // one.
  const Case cases[] = {
      {"displayname=\"Aurora\"", "displayname = \"Aurora\"", true},
      {" Clsn2[0] = -13, 0", "Clsn2[0] = -13, 0", true},
      {"x\t= 1", "x = 1", true},
      {"a b", "ab", true},
      {"same", "same", false},  // no change at all
      {"x = 1", "x = 2", false},
      {"x => 1", "x >= 1", false},
      {"x = 1\r", "x = 1", false},  // a CR is no blank
      {"a\xa0"
       "b",
       "a b", false},  // nor a Latin-1 no-break space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " | " + c.after);
    EXPECT_EQ(DiffersOnlyInBlanks(c.before, c.after), c.onlyBlanks);
  }
}

}  // namespace
