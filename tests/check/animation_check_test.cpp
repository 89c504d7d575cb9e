/*
 * Runs the whole check on a folder whose c.def names one animation file, c.air, and compares the
 * findings with each row, where an empty expectation means nothing may be reported.
 */
#include <gtest/gtest.h>

#include "check_cases.hpp"

namespace quindral::check {
namespace {

// Lines count from 1 within c.air. A box shortfall is reported at its Clsn declaration, an empty
// action at its own header, a repeated number at the later header. In the row with two adjacent
// [Begin Action 5] headers, neither the empty action nor the repeat is reported.
constexpr FileCase kCases[] = {
    {"a good action", "[Begin Action 0]\nClsn2Default: 1\n Clsn2[0] = -10,0,10,-70\n0,0, 0,0, 5\n-1,0, 0,0, -1, H\n",
     ""},
    {"a frame with four fields", "[Begin Action 0]\n0,0, 0,0, 5\n0,1, 0,0\n", "c.air:3: aviso quadro-ignorado\n"},
    {"a frame not starting with a number", "[Begin Action 0]\n0,0, 0,0, 5\nx0,1, 0,0, 5\n",
     "c.air:3: aviso quadro-ignorado\n"},
    {"Loopstart and Interpolate lines are no frames",
     "[Begin Action 0]\n0,0, 0,0, 5\nLoopstart\nInterpolate Offset\n0,1, 0,0, 5\n", ""},
    {"fewer boxes than declared", "[Begin Action 0]\nClsn1: 2\n Clsn1[0] = 0,0,1,1\n0,0, 0,0, 5\n",
     "c.air:2: aviso caixas-de-colisao-faltando\n"},
    {"boxes written Clsn1Default[i]",
     "[Begin Action 0]\nClsn1Default: 2\nClsn1Default[0] = 0,0,1,1\nClsn1Default[1] = 0,0,1,1\n0,0, 0,0, 5\n", ""},
    {"an action with no frames", "[Begin Action 0]\n[Begin Action 1]\n0,0, 0,0, 5\n",
     "c.air:1: aviso acao-sem-quadros\n"},
    {"the last action with no frames", "[Begin Action 0]\n0,0, 0,0, 5\n[Begin Action 1]\n",
     "c.air:3: aviso acao-sem-quadros\n"},
    {"an empty action right before its own repeat reads as one", "[Begin Action 5]\n[Begin Action 5]\n0,0, 0,0, 5\n",
     ""},
    {"a repeated action number", "[Begin Action 5]\n0,0, 0,0, 5\n[Begin Action 5]\n0,0, 0,0, 5\n",
     "c.air:3: aviso acao-repetida\n"},
    {"lines outside any action", "; comment\nfoo\n[Begin Action 0]\n0,0, 0,0, 5\n", ""},
};

TEST(AnimationCheckTest, EachCaseGivesItsFindings) {
  for (const FileCase& c : kCases) {
    // Names the row in a failure's output, since the rows share one test.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindingsOf("anim = c.air\n", {{"c.air", c.text}}), c.expected);
  }
}

}  // namespace
}  // namespace quindral::check
