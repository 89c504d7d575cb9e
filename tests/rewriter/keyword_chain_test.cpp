/*
 * Sends whole lines through the rewriter with ExpectRewrites, so an expected text can show several
 * stages at once: normalisation, then the time, priority and name steps, then the chain of keyword
 * rows. In the chain, the first row with a test found in the line takes it, and later rows leave
 * that line alone. The last tests pin this order, once with lines that two rows could claim and
 * once by checking the row table itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rewrite_cases.hpp"
#include "rewriter/keyword_chain.hpp"
#include "text/text_search.hpp"

namespace {
using quindral::rewriter::KeywordChainRows;
using quindral::rewriter::testing::ExpectRewrites;
using quindral::rewriter::testing::LineCase;

TEST(TimeAndPriorityRuleTest, GivesTheValueAnOperator) {
  // The blank after the keyword is cut off, and the rest gets " = " unless it starts with an
  // operator: "time 5" becomes "time" and " = 5", while "Time = 5" only loses its blank. Doubled
  // and outer blanks are gone by then, so " time  5 " ends the same way.
  const std::vector<LineCase> cases = {
      {"trigger1 = time 5", "trigger1 = time = 5"},
      {"trigger1 = Time = 5", "trigger1 = Time= 5"},
      {"time = 15", "time= 15"},
      {"trigger1 = AnimTime = 0", "trigger1 = AnimTime= 0"},
      {"trigger1 = TimeMod = 4,2", "trigger1 = TimeMod = 4,2"},
      {"priority 4", "priority = 4"},
      {"priority = 4, Hit", "priority= 4,Hit"},
      {"ground.hittime = 12", "ground.hittime = 12"},
      {"pausetime = 10,10", "pausetime = 10,10"},
      {" time  5 ", "time = 5"},
      {"priority", "priority"},
      // "time " wins over "priority".
      {"priority 4 time 2", "priority 4 time = 2"},
  };
  ExpectRewrites(cases);
}

TEST(TimeAndPriorityRuleTest, NeverSplitsInsideAWord) {
  // The blank is part of the keyword: a split behind the bare "Time" of "TimeMod = 4" would give
  // "Time = Mod = 4".
  const std::vector<LineCase> cases = {
      // The first "time" is that of "TimeMod"; the rule works at "time ".
      {"trigger1 = TimeMod = 4 && time 5", "trigger1 = TimeMod = 4 && time = 5"},
      {"trigger1 = TimeMod = 4 && Time > 3", "trigger1 = TimeMod = 4 && Time> 3"},
      // "priority" directly followed by another character is left alone.
      {"priority=4", "priority=4"},
      {"priority= 4", "priority= 4"},
      {"hitpriority4", "hitpriority4"},
  };
  ExpectRewrites(cases);
}

// A trigger whose name ends in "time" and whose argument follows in
// parentheses is no "time" value: an operator there breaks the call.
TEST(TimeAndPriorityRuleTest, LeavesATriggerWithItsArgumentAlone) {
  // Neither the name nor the parenthesis decides alone: "time (5)" and "AnimElemTime 2" both get
  // the operator, "AnimElemTime (2)" does not.
  const std::vector<LineCase> cases = {
      {"trigger1 = (AnimElemTime (2) >= 0) && (AnimElemTime (7) < 0)",
       "trigger1 = (AnimElemTime (2) >= 0) && (AnimElemTime (7) < 0)", true},
      {"trigger1 = animelemtime (3) = 0", "trigger1 = animelemtime (3) = 0", true},
      {"trigger1 = ProjHitTime (1000) = 0", "trigger1 = ProjHitTime (1000) = 0", true},
      {"trigger1 = ProjCancelTime (0) > 1", "trigger1 = ProjCancelTime (0) > 1", true},
      // A plain trigger, or a value that is no parenthesised argument, still gets its operator.
      {"trigger1 = time (5)", "trigger1 = time = (5)"},
      {"trigger1 = AnimTime (5)", "trigger1 = AnimTime = (5)"},
      {"trigger1 = AnimElemTime 2", "trigger1 = AnimElemTime = 2"},
  };
  ExpectRewrites(cases);
}

TEST(NameRuleTest, QuotesTheNameArgument) {
  // The name is also found at the end of a longer word, and the whole tail is quoted as one
  // string. Forms without blanks are respelled with a fixed lower-case "name", so "P2Name=" comes
  // out as "P2name = ", while "P2Name = " keeps its capital. A "name" with no comparison after it
  // is not quoted.
  const std::vector<LineCase> cases = {
      {"name = x", "name = \"x\""},
      {"name=\"x\"", "name = \"x\""},
      {"name =", "name = \"\""},
      {"trigger1 = P2Name != x", "trigger1 = P2Name != \"x\""},
      {"trigger1 = P2Name=\"x\"", "trigger1 = P2name = \"x\""},
      {"trigger1 = P2Name = Pos X", "trigger1 = P2Name = \"Pos X\""},
      {"x=\"a\" && name", "x= \"a\" && name"},
      {"trigger1 = P2Name!=x", "trigger1 = P2name != \"x\""},
      {"displayname = Kung Fu Man", "displayname = \"Kung Fu Man\""},
  };
  ExpectRewrites(cases);
}

TEST(TriggerRulesTest, ParenthesizeTheVarFamily) {
  // The var row stands before the command row, so in the line with both, "command = x" stays
  // unquoted. A keyword without a number, as in "VarSet", changes nothing.
  const std::vector<LineCase> cases = {
      {"trigger1 = var 3 = 1", "trigger1 = var(3) = 1"},
      {"trigger1 = var(3) = 1", "trigger1 = var(3) = 1"},
      {"type = VarSet", "type = VarSet"},
      {"trigger1 = NumHelper 1000 = 1", "trigger1 = NumHelper(1000) = 1"},
      {"trigger1 = fvar 2 > 0.5", "trigger1 = fvar(2) > 0.5"},
      {"trigger1 = command = x && var(1) = 0", "trigger1 = command = x && var(1) = 0"},
      {"trigger1 = NumProjID 5 = 1", "trigger1 = NumProjID(5) = 1"},
      {"trigger1 = NumExplod 7 > 0", "trigger1 = NumExplod(7) > 0"},
      {"trigger1 = ProjHit 1000 = 1", "trigger1 = ProjHit(1000) = 1"},
      {"trigger1 = ProjContact 2 = 1", "trigger1 = ProjContact(2) = 1"},
      {"trigger1 = ProjGuarded 3 = 1", "trigger1 = ProjGuarded(3) = 1"},
      {"trigger1 = Var1 = 5", "trigger1 = Var(1) = 5"},
  };
  ExpectRewrites(cases);
}

// "ProjHit1010" is the newer syntax's own form, the id glued to the name:
// "ProjHit(1010)" would be read as any projectile's hit.
TEST(TriggerRulesTest, LeaveAProjectileIdGluedToItsName) {
  // In the last row the glued id is the first "ProjHit" of the line, so the later "ProjHit 2" gets
  // no parentheses either.
  const std::vector<LineCase> cases = {
      {"trigger1 = ProjHit1010 = 1", "trigger1 = ProjHit1010 = 1", true},
      {"trigger1 = ProjContact7000 = 1, < 15", "trigger1 = ProjContact7000 = 1,< 15", true},
      {"trigger1 = projguarded2 = 1", "trigger1 = projguarded2 = 1", true},
      {"trigger1 = ProjHit1010 = 1 && ProjHit 2 = 1", "trigger1 = ProjHit1010 = 1 && ProjHit 2 = 1", true},
  };
  ExpectRewrites(cases);
}

TEST(TriggerRulesTest, TurnAnimExistComparisonsIntoCalls) {
  // The "=" disappears and a "!=" moves to the front as "!". The comparison forms write the name
  // in a fixed spelling, whatever letter case the line had.
  const std::vector<LineCase> cases = {
      {"trigger1 = SelfAnimExist != 200", "trigger1 = !SelfAnimExist(200)"},
      {"trigger1 = selfanimexist = 200", "trigger1 = SelfAnimExist(200)"},
      {"trigger1 = SelfAnimExist=200", "trigger1 = SelfAnimExist(200)"},
      {"trigger1 = SelfAnimExist!=200", "trigger1 = !SelfAnimExist(200)"},
      {"trigger1 = AnimExist = 200", "trigger1 = AnimExist(200)"},
      {"trigger1 = AnimExist(200)", "trigger1 = AnimExist(200)"},
      {"trigger1 = animexist != 200", "trigger1 = !AnimExist(200)"},
  };
  ExpectRewrites(cases);
}

TEST(TriggerRulesTest, QuoteTheCommandArgument) {
  // The keyword counts only after an "=" or a comma, so a line that starts with "command =" is not
  // quoted. Quoting comes after the time step and takes the whole tail, which is why "Time> 3"
  // sits inside the quotes without its blank.
  const std::vector<LineCase> cases = {
      {"trigger1 = command=\"x\"", "trigger1 = Command = \"x\""},
      {"trigger1 = command = x", "trigger1 = command = \"x\""},
      {"trigger1 = StateType = S, Command != x", "trigger1 = StateType = S,Command != \"x\""},
      {"trigger1 = Command = x && Time > 3", "trigger1 = Command = \"x && Time> 3\""},
      {"[Command]", "[Command]"},
      {"command = ~D, DF, F, x", "command = ~D,DF,F,x"},
      {"trigger1 = command!=x", "trigger1 = Command != \"x\""},
      {"trigger1 =command = x", "trigger1 = Command = \"x\""},
  };
  ExpectRewrites(cases);
}

TEST(TriggerRulesTest, RespellCommandFormsAfterAComma) {
  const std::vector<LineCase> cases = {
      {"trigger1 = StateType = S,command=x", "trigger1 = StateType = S,Command = \"x\""},
      {"trigger1 = StateType = S, command =x", "trigger1 = StateType = S,Command = \"x\""},
      {"trigger1 = StateType = S,command!=x", "trigger1 = StateType = S,Command != \"x\""},
      {"trigger1 = StateType = S, command != x", "trigger1 = StateType = S,Command != \"x\""},
  };
  ExpectRewrites(cases);
}

// Each line holds the keyword of one row and that of the row after it (or two
// tests of the var family's row, in their order); the expected line is the
// earlier one's work, so swapping two rows or two tests fails here.
// guard.velocity and projedgebound act alike, so no line tells their order.
TEST(KeywordChainTest, TheEarlierRowWins) {
  // The winner is set by the table, not by the place in the line: in "AnimElem palfx.add =
  // 1,2,3,4" the palfx.add row wins and keeps three values. In "numexplod 1 projhit 2" only the
  // first number gets parentheses; with the two rows swapped it would be the second.
  const std::vector<LineCase> cases = {
      {"palfx.add velset=1,2,3,4", "palfx.add velset =1,2"},
      {"AnimElem palfx.add = 1,2,3,4", "AnimElem palfx.add = 1,2,3"},
      {"ground.slidetime AnimElem = 1,2,3", "ground.slidetime = AnimElem = 1,2"},
      {"ground.hittime ground.slidetime = 1,2", "ground.hittime = ground.slidetime = 1;2"},
      {"var ground.hittime = 2.5", "var ground.hittime = 2"},
      {"var 1 numprojid 2", "var(1) numprojid 2"},
      {"numprojid 1 helper 2", "numprojid(1) helper 2"},
      {"helper 1 numexplod 2", "helper(1) numexplod 2"},
      {"numexplod 1 projhit 2", "numexplod(1) projhit 2"},
      {"projhit 1 projcontact 2", "projhit(1) projcontact 2"},
      {"projcontact 1 projguarded 2", "projcontact(1) projguarded 2"},
      {"projguarded 1 SelfAnimExist 2", "projguarded(1) SelfAnimExist 2"},
      {"trigger1 = SelfAnimExist != 5", "trigger1 = !SelfAnimExist(5)"},
      {"trigger1 = command = x && AnimExist 5", "trigger1 = command = x && AnimExist(5)"},
      {"trigger1 = command = x && sparkno = 0,6", "trigger1 = command = \"x && sparkno = 0,6\""},
      {"ground.velocity sparkno = 0,6", "ground.velocity sparkno = 12"},
      {"guard.velocity ground.velocity = 1,2", "guard.velocity ground.velocity = 1       ;"},
      {"projmisstime = 3 projedgebound = 1,2", "projmisstime= 3 projedgebound = 1       ;2"},
      {"TimeGap = 7 projmisstime = 2.5", "TimeGap = 7 projmisstime = 2"},
      {"pausetime = 1 TimeGap = 2.5", "pausetime= 1 TimeGap = 2"},
      {"Position X pausetime = 1,2", "Position X pausetime = 1,2"},
  };
  ExpectRewrites(cases);
}

TEST(KeywordChainTest, RowsAreWellFormed) {
  const auto rows = KeywordChainRows();
  // Must stop the test here, since back() on an empty table is undefined.
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(std::ranges::all_of(rows.back().tests, &std::string_view::empty)) << "the last row takes every line";
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row + 1));
    ASSERT_FALSE(rows[row].tests[0].empty()) << "only the last row takes every line";
    // A test that holds an earlier test, of its own row or an earlier one,
    // would never be the one found.
    for (std::size_t k = 0; k < rows[row].tests.size(); ++k) {
      const std::string_view test = rows[row].tests[k];
      if (test.empty()) continue;
      for (std::size_t earlier = 0; earlier <= row; ++earlier) {
        // Within its own row a test is compared only with those before it, or it would find
        // itself.
        const std::size_t tests = earlier == row ? k : rows[earlier].tests.size();
        for (std::size_t j = 0; j < tests; ++j) {
          const std::string_view earlierTest = rows[earlier].tests[j];
          if (earlierTest.empty()) continue;
          // Positions count from 1 and 0 means not found. Were "AnimExist" tested before
          // "SelfAnimExist", it would be found inside the longer name, take its lines, and fail
          // here. An exact duplicate fails the same way.
          EXPECT_EQ(quindral::text::FindNoCase(1, test, earlierTest), 0u)
              << "\"" << test << "\" holds the test \"" << earlierTest << "\" of row " << earlier + 1;
        }
      }
    }
  }
}

}  // namespace
