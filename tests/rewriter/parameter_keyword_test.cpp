// A rule's keyword K: its forms "K=" and "K =", the blank put before its "=",
// and the search for "K =" in either case mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewriter/parameter_keyword.hpp"

namespace {
using namespace quindral::rewriter;
using quindral::text::CaseMode;

// Checks one keyword's prebuilt search forms, then the two functions that take them: one rewrites
// a line in place, the other returns a position. The forms keep the keyword's own spelling, and
// the case mode decides what text they match.
TEST(ParameterKeywordTest, FormsAreTheKeywordJoinedToAndSpacedFromEquals) {
  const KeywordForms& forms = *Keyword<"AnimElem">;
  EXPECT_EQ(forms.keyword, "AnimElem");
  EXPECT_EQ(forms.joinedAnyCase.Text(), "AnimElem=");
  EXPECT_EQ(forms.spacedExact.Text(), "AnimElem =");
  EXPECT_EQ(forms.spacedAnyCase.Text(), "AnimElem =");
  EXPECT_EQ(forms.joinedAnyCase.Mode(), CaseMode::NoCase);
  EXPECT_EQ(forms.spacedExact.Mode(), CaseMode::Exact);
  EXPECT_EQ(forms.spacedAnyCase.Mode(), CaseMode::NoCase);
}

struct BlankCase {
  std::string input;
  BlankBeforeEquals blank;
  std::string expected;
};

TEST(ParameterKeywordTest, BlanksGoBeforeTheFirstOrEveryJoinedEquals) {
  // A joined form matched in another case comes out in the keyword's spelling, so animelem=1 gives
  // "AnimElem =1". In the doubled keyword just the copy touching the equals sign gets a blank, and
  // a form already spaced is left alone.
  const std::vector<BlankCase> cases = {
      {"animelem=1", BlankBeforeEquals::First, "AnimElem =1"},
      {"AnimElem=1 animelem=2", BlankBeforeEquals::First, "AnimElem =1 animelem=2"},
      {"AnimElem=1 animelem=2", BlankBeforeEquals::Every, "AnimElem =1 AnimElem =2"},
      {"AnimElemAnimElem==", BlankBeforeEquals::Every, "AnimElemAnimElem =="},
      {"AnimElem = 1", BlankBeforeEquals::Every, "AnimElem = 1"},
      {"animelem=1", BlankBeforeEquals::None, "animelem=1"},
  };
  for (const BlankCase& c : cases) {
    SCOPED_TRACE("[" + c.input + "]");
    std::string line = c.input;
    PutBlankBeforeEquals(line, *Keyword<"AnimElem">, c.blank);
    EXPECT_EQ(line, c.expected);
  }
}

TEST(ParameterKeywordTest, TheSpacedFormIsFoundInTheCaseModeAsked) {
  // Positions count from 1, so 0 can mean not found: here x is 1, the blank 2 and the keyword 3.
  EXPECT_EQ(FindSpaced("x Ground.HitTime = 1", *Keyword<"ground.hittime">, CaseMode::NoCase), 3u);
  EXPECT_EQ(FindSpaced("x Ground.HitTime = 1", *Keyword<"ground.hittime">, CaseMode::Exact), 0u);
  // The exact search passes over the capitalised form, which with its value and blanks fills 19
  // characters.
  EXPECT_EQ(FindSpaced("Ground.HitTime = 1 ground.hittime = 2", *Keyword<"ground.hittime">, CaseMode::Exact), 20u);
  EXPECT_EQ(FindSpaced("ground.hittime=1", *Keyword<"ground.hittime">, CaseMode::NoCase), 0u);
}

}  // namespace
