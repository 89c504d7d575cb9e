/*
 * Runs whole lines through RewriteLine and checks both the text and the returned flag, which is
 * true when a rule kept part of the line as written. Most tests hand a table of rows to
 * ExpectRewrites; the spark table test calls RewriteLine itself, because it converts each line
 * twice. The tables pair lines the rules must change with similar ones whose values are
 * expressions and must survive. A row shows the result of all the rules together, so spacing and
 * keyword case may change along with the value under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewrite_cases.hpp"
#include "rewriter/spark_table.hpp"

namespace {
using quindral::rewriter::RewriteLine;
using quindral::rewriter::SparkPair;
using quindral::rewriter::SparkTable;
using quindral::rewriter::testing::ExpectRewrites;
using quindral::rewriter::testing::LineCase;

TEST(ComponentRulesTest, CutOrCommentOutSurplusComponents) {
  // The comma a rule acts on is counted from the start of the line, not from the keyword: in "x,y
  // velset = 1,2" the comma of x,y is the first, so the cut falls at the one after 1. velset loses
  // what follows its second comma, palfx.add what follows its third. ground.velocity drops the
  // text after its new semicolon, while guard.velocity and projedgebound keep it. Ground.SlideTime
  // without an equals sign gains one, but its comma stays.
  const std::vector<LineCase> cases = {
      {"velset=5,-2,0", "velset =5,-2"},
      {"velset = 3", "velset = 3"},
      {"palfx.add = 10,20,30,40", "palfx.add = 10,20,30"},
      {"palfx.add = 10,20", "palfx.add = 10,20"},
      {"trigger1 = AnimElem = 3, >= 0, 1", "trigger1 = AnimElem = 3,>= 0"},
      {"x,y velset = 1,2", "x,y velset = 1"},
      {"ground.slidetime = 10,12", "ground.slidetime = 10;12"},
      {"Ground.SlideTime = 10,12", "ground.slidetime = 10;12"},
      {"Ground.SlideTime 10,12", "Ground.SlideTime = 10,12"},
      {"ground.velocity = -3,-4", "ground.velocity = -3       ;"},
      {"ground.velocity = 5", "ground.velocity = 5"},
      {"Ground.Velocity=-3,-4", "ground.velocity =-3       ;"},
      {"guard.velocity = -3,-4", "guard.velocity = -3       ;-4"},
      {"projedgebound = 10,20", "projedgebound = 10       ;20"},
      {"projedgebound = 10", "projedgebound = 10"},
  };
  ExpectRewrites(cases);
}

// Real lines whose commas belong to an expression keep them; each comment
// gives what the literal rule made of the line.
TEST(ComponentRulesTest, CommasInsideExpressionsStay) {
  // A true flag does not mean an unchanged line. In the first row the blanks after both commas
  // still go, though the cut at the second comma is held back because "< 0 && stateno = 200" is no
  // plain list.
  const std::vector<LineCase> cases = {
      // trigger2 = AnimElem = 4,>= 0 && AnimElem = 6
      {"trigger2 = AnimElem = 4, >= 0 && AnimElem = 6, < 0 && stateno = 200",
       "trigger2 = AnimElem = 4,>= 0 && AnimElem = 6,< 0 && stateno = 200", true},
      // velset = ifelse(FrontEdgeDist>200,2
      {"velset = ifelse(FrontEdgeDist>200,2,-3),-8", "velset = ifelse(FrontEdgeDist>200,2,-3),-8", true},
      // palfx.add = 10,20,30
      {"palfx.add = 10,20,30,ifelse(a,1,2)", "palfx.add = 10,20,30,ifelse(a,1,2)", true},
      // ground.velocity = ifelse(win=1       ;
      {"ground.velocity = ifelse(win=1,-3.5,0),0", "ground.velocity = ifelse(win=1,-3.5,0),0", true},
      // ground.slidetime = ifelse(enemynear;statetype = C,15,14)
      {"ground.slidetime = ifelse(enemynear,statetype = C,15,14)",
       "ground.slidetime = ifelse(enemynear,statetype = C,15,14)", true},
      // guard.velocity = ifelse(p2dist x < 50       ;-3,-4)
      {"guard.velocity = ifelse(p2dist x < 50,-3,-4)", "guard.velocity = ifelse(p2dist x < 50,-3,-4)", true},
      // projedgebound = ifelse(a       ;10,20)
      {"projedgebound = ifelse(a,10,20)", "projedgebound = ifelse(a,10,20)", true},
  };
  ExpectRewrites(cases);
}

// Where a plain list follows the comma the rules act as before, also after an expression.
TEST(ComponentRulesTest, PlainComponentsAreStillCutAndCommentedOut) {
  // What counts is the text after the comma, not before it: "2*var(1),-3,0" is cut because just 0
  // follows the second comma, and ground.velocity loses its -11 although an expression comes
  // first. Nothing at all after the comma also passes as plain, as in "projedgebound = 10,".
  const std::vector<LineCase> cases = {
      {"trigger1 = AnimElem = 3, >= 0, 1", "trigger1 = AnimElem = 3,>= 0"},
      {"velset = 2*var(1),-3,0", "velset = 2*var(1),-3"},
      {"velset = ifelse(a,1,2),-3,-8", "velset = ifelse(a,1,2),-3,-8", true},  // the second comma is the inner one
      {"velset = 5, -2, 0", "velset = 5,-2"},
      {"ground.velocity = -2*const(size.xscale),-11", "ground.velocity = -2*const(size.xscale)       ;"},
      {"guard.velocity = -3,-4", "guard.velocity = -3       ;-4"},
      {"projedgebound = 10,", "projedgebound = 10       ;"},
      {"ground.slidetime = 10, 12", "ground.slidetime = 10;12"},
  };
  ExpectRewrites(cases);
}

TEST(ComponentRulesTest, GroundVelocityPutsNoOneInPlaceOfZero) {
  // A zero must survive both with a second component to drop and without one.
  const std::vector<LineCase> cases = {
      {"ground.velocity = 0,-4", "ground.velocity = 0       ;"},
      {"ground.velocity = 0", "ground.velocity = 0"},
  };
  ExpectRewrites(cases);
}

TEST(WholeValueRulesTest, MakeValuesWhole) {
  // Halves go to the even neighbour, so 12.5 gives 12 and 7.5 gives 8. How a comma is read depends
  // on the keyword: TimeGap takes 3,5 as 3.5 and gives 4, while ground.hittime gives 3. pausetime
  // splits at its first comma and treats the rest as one number, so 1,2,7 becomes 1 and 2.7, hence
  // 1,3. For sparkno a pair such as 0,6 is replaced as a whole by 12, and an empty value becomes
  // 0.
  const std::vector<LineCase> cases = {
      {"ground.hittime=12.5", "ground.hittime = 12"},
      {"ground.hittime = 3,5", "ground.hittime = 3"},
      {"Ground.HitTime = 12.5", "ground.hittime = 12"},
      {"Ground.HitTime 12.5", "Ground.HitTime = 12.5"},
      {"sparkno = 0,6", "sparkno = 12"},
      {"SparkNo=0,100", "sparkno = 130"},
      {"sparkno = 0,8", "sparkno = 1"},
      {"sparkno = 0,10", "sparkno = 0"},
      {"sparkno = 2.5", "sparkno = 2"},
      {"sparkno =", "sparkno = 0"},
      {"guard.sparkno=0,6", "guard.sparkno = 12"},
      {"projmisstime=7.5", "projmisstime = 8"},
      {"projmisstime = 2,5", "projmisstime = 2"},
      {"TimeGap = 3,5", "TimeGap = 4"},
      {"TimeGap=5", "TimeGap=5"},
      {"pausetime = 5.5,7", "pausetime = 6,7"},
      {"PauseTime=12", "pausetime = 12"},
      {"pausetime = 1,2,7", "pausetime = 1,3"},
  };
  ExpectRewrites(cases);
}

TEST(WholeValueRulesTest, ValuesThatAreNotNumbersStayAsWritten) {
  // Two reasons to keep a value differ in the flag: text that is no number returns true, a number
  // too large for 32 bits returns false. The keyword is still put in lower case when its value
  // stays, as SparkNo=S2 shows. In "1e10,3.5" the halves are judged apart: the first is out of
  // range and stays, the second becomes 4.
  const std::vector<LineCase> cases = {
      {"sparkno = S2", "sparkno = S2", true},
      {"SparkNo=S2", "sparkno = S2", true},
      {"ground.hittime = fast", "ground.hittime = fast", true},
      {"projmisstime = abc", "projmisstime = abc", true},
      {"TimeGap = x1", "TimeGap = x1", true},
      {"pausetime = a,2.5", "pausetime = a,2.5", true},
      {"sparkno = 12abc", "sparkno = 12abc", true},
      // A plain list without a digit; the final clean-up drops one comma.
      {"sparkno = ,,", "sparkno = ,"},
      // Outside the 32-bit range.
      {"sparkno = 99999999999", "sparkno = 99999999999"},
      {"projmisstime = 3000000000,5", "projmisstime = 3000000000,5"},
      {"ground.hittime = 1e10", "ground.hittime = 1e10"},
      {"pausetime = 1e10,3.5", "pausetime = 1e10,4"},
  };
  ExpectRewrites(cases);
}

// Lines of real characters that mix the old syntax with expressions. Each
// comment gives what the literal rule made of the line.
TEST(WholeValueRulesTest, RealExpressionsStayAsWritten) {
  // The HitPauseTime row changes though its value is kept: pausetime is found inside the longer
  // word in any case and written back in lower case, which leaves "Hitpausetime".
  const std::vector<LineCase> cases = {
      {"sparkno = 0+random%4", "sparkno = 0+random%4", true},                        // sparkno = 0
      {"ground.hittime = 12+var(9)", "ground.hittime = 12+var(9)", true},            // ground.hittime = 12
      {"pausetime = 18+8,18+8", "pausetime = 18+8,18+8", true},                      // pausetime = 18,18
      {"trigger1 = HitPauseTime = [1,6]", "trigger1 = Hitpausetime = [1,6]", true},  // ... = [1,6
      {"projmisstime = 10+random%5", "projmisstime = 10+random%5", true},            // projmisstime = 10
      {"TimeGap = 3+random%2", "TimeGap = 3+random%2", true},                        // TimeGap = 3
      {"SparkNo=S2+1", "sparkno = S2+1", true},
  };
  ExpectRewrites(cases);
}

// Plain lists, blanks and all, still convert as before.
TEST(WholeValueRulesTest, PlainValuesStillConvert) {
  // Blanks inside the list do not hide a pair, so "0 , 6" gives 12 just as 0,6 does. An empty
  // first half of pausetime counts as 0.
  const std::vector<LineCase> cases = {
      {"ground.hittime = 3,5", "ground.hittime = 3"},
      {"sparkno = 0,8", "sparkno = 1"},
      {"sparkno = 0,6", "sparkno = 12"},
      {"sparkno = 0 , 6", "sparkno = 12"},
      {"sparkno = -3, -4", "sparkno = -3"},
      {"sparkno =", "sparkno = 0"},
      {"pausetime = 5.5, 7", "pausetime = 6,7"},
      {"pausetime = ,5", "pausetime = 0,5"},
      {"projmisstime = 1e1", "projmisstime = 10"},
      {"TimeGap = 2.", "TimeGap = 2"},
  };
  ExpectRewrites(cases);
}

// Each key of the spark table becomes its replacement, which is already a
// whole number: a line converted again stays as it is.
TEST(WholeValueRulesTest, SparkTableKeysBecomeTheirReplacementOnce) {
  // Reading the table itself means a pair added later is tested without a new row here.
  for (const SparkPair& pair : SparkTable()) {
    SCOPED_TRACE("key: [" + std::string(pair.key) + "]");
    std::string line = "sparkno = " + std::string(pair.key);
    EXPECT_FALSE(RewriteLine(line));
    EXPECT_EQ(line, "sparkno = " + std::string(pair.replacement));
    // The second pass would fail if a replacement were itself changed by the rules, for example by
    // being another pair's key. With 0,6 the line becomes "sparkno = 12" and must remain so.
    const std::string converted = line;
    EXPECT_FALSE(RewriteLine(line));
    EXPECT_EQ(line, converted);
  }
}

TEST(LabelRenamesTest, ShortenLabelsWhenNoKeywordIsFound) {
  // Labels are matched in any case but written in one fixed form, so "position y" and "Position Y"
  // both become "Pos Y". Each occurrence in a line is renamed, and the blank after the comma goes
  // as well.
  const std::vector<LineCase> cases = {
      {"Velocity X = 5, Velocity Y = 6", "Vel X = 5,Vel Y = 6"},
      {"[Position X]", "[Pos X]"},
      {"position y = 3, Position Y = 4", "Pos Y = 3,Pos Y = 4"},
      {"type = ChangeState", "type = ChangeState"},
  };
  ExpectRewrites(cases);
}

// Positions far beyond 255 characters are handled like any other.
TEST(LongLinesTest, RulesReachPastTheFirst255Characters) {
  // With 300 letters and a blank in front, each keyword starts at character 302.
  const std::string lead(300, 'q');
  // In the pausetime row the length lies in the value instead: the comma is character 293. The 280
  // digits are far outside the 32-bit range and stay, while 2.5 after them becomes 2.
  const std::vector<LineCase> cases = {
      {lead + " time 5", lead + " time = 5"},
      {lead + " name = x", lead + " name = \"x\""},
      {lead + " var 1", lead + " var(1)"},
      {lead + " velset = 1,2,3", lead + " velset = 1,2"},
      {lead + " sparkno = 0,6", lead + " sparkno = 12"},
      {"pausetime = " + std::string(280, '1') + ",2.5", "pausetime = " + std::string(280, '1') + ",2"},
  };
  ExpectRewrites(cases);
}

}  // namespace
