/*
 * Runs CheckExpression over one table of expressions that must pass and one of expressions that
 * must fail, comparing the faults as a single line of codes. Every row travels with an
 * ExpressionUse, which says which commands and constants are known, how many comma-separated
 * values fit and whether an effect prefix may come first, so the same text can be good in one use
 * and bad in another. The tests after the tables look at what the codes leave out: severity, kind,
 * details, and what happens when nesting goes too deep.
 */
#include "check/expression_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quindral::check {
namespace {

// The mixed case of QCF_x matters: command names are compared exactly, and "qcf_x" gets a fault of
// its own that points to this spelling.
const CommandNames kCommands{"holdfwd", "recovery", "QCF_x", "a"};
// An empty set still counts as a set: with it "recovery" is reported as missing, while a use that
// gives no set at all, such as Values(1), leaves command names unchecked.
const CommandNames kNoCommands;
const ConstantNames kConstants{"mychar.stateno"};

ExpressionUse Values(std::size_t maxValues) { return {.maxValues = maxValues}; }
// Leaves the value limit at its default, which is one: "time, 1" is one value too many under this
// use. It holds pointers, so the two sets must live as long as it does.
const ExpressionUse kTrigger{.commands = &kCommands, .constants = &kConstants};
// Two values with an optional prefix: "S0, 1" and plain "var(1), 1" both fit, and "S0, 1, 2" does
// not, as the prefix and its number together are one value.
const ExpressionUse kEffect{.maxValues = 2, .effectPrefix = true};

// Joins the codes with single spaces and none at the ends, so an empty list gives "". Order and
// repeats both count in the comparison.
std::string Codes(const std::vector<ExpressionFault>& faults) {
  std::string codes;
  for (const ExpressionFault& fault : faults) codes += (codes.empty() ? "" : " ") + fault.code;
  return codes;
}

struct GoodLine {
  const char* expression;
  // Copied from kTrigger when a row gives no use, which is why kTrigger is defined above the
  // tables: objects of one source file are initialised in the order they are defined.
  ExpressionUse use = kTrigger;
};

// How real characters write their triggers and values, tolerances of the engine included.
const GoodLine kGoodLines[] = {
    {"time > 5 && var(3) = 1"},
    {""},
    {"   "},
    {"AnimElem = 3, >= 0"},
    {"animelem=2,<3"},
    {"AnimElem = 4, 2"},
    {"AnimElem = 1, = [0, 3]"},
    {"AnimElem >= 4"},
    {"AnimElem != 2"},
    {"TimeMod = 5, 0"},
    {"time > 17 && pos y >= 0 && timemod = 5,0"},
    {"time = [0, 250]"},
    {"stateno = [150,151)"},
    {"StateNo != (200, 210]"},
    {"(StateNo = 200) || (StateNo = 210)"},
    {"Partner, name = \"Juni\" && Partner, alive"},
    {"StageVar(info.name) != \"Secret Area\""},
    {"(GameMode = \"arcade\") && (Teammode = Single)"},
    {"MatchOver = 1 && time >= 220 && Teammode != Simul"},
    {"pos y > -vel y"},
    {"P2BodyDist X < Const(size.ground.front) + 10"},
    {"Const(Data.Life) * 2 / 3 % 4"},
    {"Const(mychar.stateno) = 1"},
    {"Const(mychar.level) = 1", ExpressionUse{}},
    {"Const(data.life"},
    {"GetHitVar(fall.yvel) != 0 && gethitvar(animtype) = 2"},
    {"HitDefAttr = SCA, NA, SA, HA"},
    {"EnemyNear, HitDefAttr != SC, AT"},
    {"StateType = A"},
    {"P2StateType != L"},
    {"MoveType = H"},
    {"p2movetype = Attack"},
    {"Physics = N"},
    {"command = \"holdfwd\" && command != \"QCF_x\""},
    {"Command = \"recovery\"", Values(1)},
    {"root, var(10) := 5"},
    {"helper(1000), stateno = 1000"},
    {"enemynear, pos x - pos x > 30"},
    {"root, parent, time"},
    {"playerid(var(1)), alive"},
    {"numtarget(10) > 0 && target(10), life < 100"},
    {"ProjHit1200 = 1, < 5"},
    {"ProjContact = 1"},
    {"projguarded100 = 0"},
    {"IfElse(AnimElem = 9, < 0, 0, 1)"},
    {"cond(timemod = 2, 1, -1, 1)"},
    {"ifelse(AnimElem = 2, 1, 0)"},
    {"alive! = 0"},
    {"time == 5"},
    {"time > = 5"},
    {"fvar(1) < 1.0e3 && fvar(2) > 2.5E-2"},
    {".5 < fvar(2)"},
    {"!time && !!ctrl || ~var(1)"},
    {"random ** 2 ^^ facing = -1"},
    {"gametime & 1 | 2 ^ 3"},
    {"abs(vel x) < 1 && floor(1.5) = 1 && atan2(1, 2) > 0 && clamp(1, 2, 3)"},
    {"InputTime(B) > 0"},
    {"ExplodVar(100, 0, pos x) > 10 && explodvar(1, 0, angle) = 0"},
    {"ProjVar(1, 0, guardflag) = MA"},
    {"HitDefVar(hitflag) = MAF && HitDefVar(hitdamage) > 0"},
    {"ClsnOverlap(clsn1, 0, clsn2)"},
    {"ClsnVar(clsn1, 0, front) > 0"},
    {"Map(hits) := 3"},
    {"NumHelper(1000) = 0 && NumHelper < 2 && IsHelper && IsHelper(1234)"},
    {"GameVar(roundtime) > xangle"},
    {"var(1) := var(2) + 1"},
    {"SelfAnimExist(200 + var(1))"},
    {"1, 2", Values(2)},
    {",5", Values(2)},
    {"3,", Values(2)},
    {"ifelse(time > 1, 1, 0), -2, 3", Values(3)},
    {"S0, 1", kEffect},
    {"F8", kEffect},
    {"s7830", kEffect},
    {"go12, 3", kEffect},
    {"var(1), 1", kEffect},
    {"Const( size.height )"},
    {"time\xC2\xA0> 5"},
    {"stateno = 240\xE3\x80\x80"},
};

// Some rows hold because a comma belongs to a trigger rather than to the list around it. In
// "IfElse(AnimElem = 9, < 0, 0, 1)" the part ", < 0" completes AnimElem, leaving three arguments;
// likewise "timemod = 5,0" stays a single value within the limit of one.
TEST(ExpressionCheckTest, GoodLinesHaveNoFault) {
  for (const GoodLine& line : kGoodLines) {
    SCOPED_TRACE(line.expression);
    EXPECT_EQ(Codes(CheckExpression(line.expression, line.use)), "");
  }
}

struct BadLine {
  const char* expression;
  const char* codes;   // every fault, in order
  // Compared only for the last fault, and "" means that fault must carry no engine text.
  const char* engine;  // the engine's text of the last fault
  ExpressionUse use = kTrigger;
};

// The three codes of "Const(foo) + Const(bar) + tvar" show that an unknown constant does not stop
// the check: it reads on, reports the second constant and then the unknown trigger, whose engine
// text is the one compared.
const BadLine kBadLines[] = {
    {"tvar(1) = 0", "trigger-desconhecido", "Invalid data: tvar"},
    {"time > 0 && TVar(1)", "trigger-desconhecido", "Invalid data: tvar"},
    {"Helpers(1), time", "trigger-desconhecido", "Invalid data: helpers"},
    {"Helpers, time", "redirecionamento-desconhecido", "Invalid data: helpers"},
    {"parent time", "virgula-faltando", "Missing ','"},
    {"helper(1000) stateno = 1000", "virgula-faltando", "Missing ','"},
    {"HitDefAttr SCA, AP", "igual-faltando", "Missing '=' or '!='"},
    {"HitDefAttr(SC, NA)", "igual-faltando", "Missing '=' or '!='"},
    {"AnimElem", "igual-faltando", "Missing '=' or '!='"},
    {"ProjHit(100) = 1", "texto-ignorado-antes-do-igual", ""},
    {"TimeMod = 4", "comparacao-faltando", "No comparison operator"},
    {"time > 3 && (TimeMod = 4)", "comparacao-faltando", "No comparison operator"},
    {"time anim", "operador-faltando", "No comparison operator"},
    {"time 5", "numero-ignorado", ""},
    {"var(1) = 2 3 && time", "numero-ignorado", ""},
    {"stateno = 240 \x83X\x83p", "operador-faltando", "No comparison operator"},
    {"time >", "expressao-incompleta", ""},
    {"time = [1, 5", "intervalo-incompleto", ""},
    {"time = [5]", "intervalo-incompleto", ""},
    {"(time > 5", "parenteses-desbalanceados", ""},
    {"time > 5)", "parenteses-desbalanceados", ""},
    {"floor((-25)*2.77),floor((-65", "parenteses-desbalanceados", "", Values(2)},
    {"GetHitVar(fall.yvel", "parenteses-desbalanceados", ""},
    {"var 5", "argumento-faltando", "Missing '(' after var"},
    {"IfElse(time, 1)", "argumentos-em-numero-errado", ""},
    {"abs(1, 2)", "argumentos-em-numero-errado", ""},
    {"Pos > 5", "componente-faltando", ""},
    {"Vel w", "componente-faltando", ""},
    {"AnimElem = 0", "animelem-zero", "animelem must be greater than 0"},
    {"AnimElem = -1", "animelem-negativo", "'-' should not be used"},
    {"TimeMod = 0, 1", "timemod-zero", "timemod must be greater than 0"},
    {"AnimElem = 1.5", "numero-nao-inteiro", "1.5 is not an integer"},
    {"StateType = U", "valor-invalido", ""},
    {"MoveType = S", "valor-invalido", ""},
    {"TeamMode = double", "teammode-invalido", "Invalid value: double"},
    {"Command = holdfwd", "texto-sem-aspas", "Not enclosed in \""},
    {"Name = \"Kung Fu", "texto-sem-fim", ""},
    {"Command = \"qcf_x\"", "comando-com-outra-caixa", "Command doesn't exist: qcf_x"},
    {"Command = \"recovery\"", "comando-inexistente", "Command doesn't exist: recovery",
     ExpressionUse{.commands = &kNoCommands}},
    {"GetHitVar(yvelocity)", "nome-desconhecido", "Invalid data: yvelocity"},
    {"InputTime(A)", "nome-desconhecido", "Invalid data: A"},
    {"ExplodVar(1, 0, size)", "argumento-invalido", "Invalid argument: %ssize"},
    {"ClsnOverlap(clsn3, 0, clsn2)", "tipo-de-caixa-invalido", "Invalid collision box type"},
    {"Const(data.lifes) > 0", "const-desconhecida", ""},
    {"Const(foo) + Const(bar) + tvar", "const-desconhecida const-desconhecida trigger-desconhecido",
     "Invalid data: tvar"},
    {"time > 0,", "virgula-sobrando", "Invalid data: ,"},
    {"time, 1", "valores-demais", "Invalid data: ,"},
    {"1, 2, 3", "valores-demais", "Invalid data: ,", Values(2)},
    {"S0, 1, 2", "valores-demais", "Invalid data: ,", kEffect},
    {"1e3 > time", "numero-invalido", ""},
    {"time > 5a", "numero-invalido", ""},
};

TEST(ExpressionCheckTest, BadLinesHaveTheirFault) {
  for (const BadLine& line : kBadLines) {
    SCOPED_TRACE(line.expression);
    const std::vector<ExpressionFault> faults = CheckExpression(line.expression, line.use);
    EXPECT_EQ(Codes(faults), line.codes);
    // A row that wrongly gives no fault has already failed above without ending the test, and
    // back() on an empty vector would be undefined behaviour.
    if (!faults.empty()) {
      EXPECT_EQ(faults.back().engine, line.engine);
    }
  }
}

TEST(ExpressionCheckTest, OnlyTheUnknownConstantIsAWarning) {
  const std::vector<ExpressionFault> faults = CheckExpression("Const(foo) > 0 && tvar", kTrigger);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].severity, Severity::Warning);
  EXPECT_EQ(faults[1].severity, Severity::Error);
}

// Details carry the words a message needs, in a fixed order: for a command, the name as written
// and then the name that exists; for a state letter, the trigger, the bad value and the letters
// allowed, joined by "|".
TEST(ExpressionCheckTest, FaultsNameWhatIsWrong) {
  const std::vector<ExpressionFault> faults = CheckExpression("Command = \"qcf_x\"", kTrigger);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, quindral::check::ExpressionFaultKind::CommandLetterCase);
  EXPECT_EQ(faults[0].details, (std::vector<std::string>{"qcf_x", "QCF_x"}));
  // Copies the fault out, since the returned vector is gone at the end of the statement; at()
  // throws if there is no fault instead of reading past the end.
  const ExpressionFault letter = CheckExpression("StateType = U", kTrigger).at(0);
  EXPECT_EQ(letter.kind, quindral::check::ExpressionFaultKind::InvalidStateLetter);
  EXPECT_EQ(letter.details, (std::vector<std::string>{"StateType", "U", "S|C|A|L"}));
}

// Nesting deeper than the parser follows is left unchecked, not overflowed.
TEST(ExpressionCheckTest, DeepNestingIsLeftUncheckedWithoutOverflow) {
  // Three ways of nesting are tried in turn: parentheses, redirections and unary signs. All three
  // texts are well formed, so reaching the limit must not produce a false fault.
  const std::string deep = std::string(200000, '(') + "1" + std::string(200000, ')');
  EXPECT_TRUE(CheckExpression(deep, kTrigger).empty());
  std::string chain;
  for (int k = 0; k < 100000; ++k) chain += "parent, ";
  EXPECT_TRUE(CheckExpression(chain + "time", kTrigger).empty());
  EXPECT_TRUE(CheckExpression(std::string(100000, '-') + "1", kTrigger).empty());
}

}  // namespace
}  // namespace quindral::check
