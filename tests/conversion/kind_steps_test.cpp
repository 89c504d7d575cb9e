/*
 * Runs short texts through ConvertLines with the step of one file kind and compares the output
 * byte for byte, line ends included. Most tests are tables of cases, each converted as a pass of
 * its own, so nothing carries over between rows; the last test sends two files through one pass to
 * show what does carry over. Two tests call RewriteChangeStateValue and RewriteStateText directly,
 * because the flag for text held back cannot be seen in the converted output.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/line_pass.hpp"
#include "conversion/lines/state_step.hpp"

namespace {
using namespace quindral::conversion;

// Converts the files of one pass of `kind` in memory, in order, sharing the pass and its step.
std::vector<std::string> ConvertFiles(FileKind kind, const std::vector<std::string>& files) {
  // One step and one PassState serve all files of the call, since a pass hands things on from file
  // to file, such as a ChangeState still waiting for its value.
  auto step = MakeKindStep(kind);
  PassState state;
  std::vector<std::string> outputs;
  for (const std::string& content : files) {
    std::istringstream in(content);
    std::ostringstream out;
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns one.
    EXPECT_EQ(ConvertLines(TraitsOf(kind), *step, in, out, state), StreamFault::None);
    outputs.push_back(out.str());
  }
  return outputs;
}

// Each call makes a fresh step and state, so a ChangeState left pending by one case cannot round a
// value in the next.
std::string ConvertFile(FileKind kind, const std::string& content) { return ConvertFiles(kind, {content}).front(); }

struct StepCase {
  const char* what;
  std::string input;
  std::string expected;
};

// The tables of cases are laid out by hand, a case to a row (clang-format off).
void ExpectCases(FileKind kind, const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ConvertFile(kind, c.input), c.expected);
  }
}

// kVersionLine holds no line end; building the expected text from the constant keeps the cases
// right when its wording changes.
const std::string kVersion = std::string(kVersionLine) + "\r\n";

// A header counts when the trimmed text before any comment is [Info] in any letter case. The step
// then writes the version line and takes the following line at once: that line is rewritten but
// not tested as a header, so two [Info] lines in a row give one version line. With no following
// line the version line is still written, and a header without a line end gets one first.
TEST(DefinitionStepTest, VersionLineUnderEveryInfoHeader) {
  // clang-format off
  ExpectCases(FileKind::Definition, {
      {"header in its own letter case", "[info]\r\nauthor = Ana\r\n", "[info]\r\n" + kVersion + "author = Ana\r\n"},
      {"outer blanks trimmed", "   [INFO]   \r\nauthor = Ana\r\n", "[INFO]\r\n" + kVersion + "author = Ana\r\n"},
      {"header with a comment after it", "[Info] ; about\r\nauthor = Ana\r\n",
       "[Info] ; about\r\n" + kVersion + "author = Ana\r\n"},
      {"more than the header is no header", "[Info] x\r\n[Info]x\r\n", "[Info] x\r\n[Info]x\r\n"},
      {"every header gets its line", "[Info]\r\na = 1\r\n[Files]\r\n[Info]\r\nb = 2\r\n",
       "[Info]\r\n" + kVersion + "a = 1\r\n[Files]\r\n[Info]\r\n" + kVersion + "b = 2\r\n"},
      {"header on the last line", "a = 1\r\n[Info]", "a = 1\r\n[Info]\r\n" + kVersion},
      {"the line after the header is not tested again", "[Info]\r\n[Info]\r\na = 1\r\n",
       "[Info]\r\n" + kVersion + "[Info]\r\na = 1\r\n"},
      {"the line after the header is not remembered", "[Info]\r\na = 1\r\na = 1\r\n",
       "[Info]\r\n" + kVersion + "a = 1\r\na = 1\r\n"},
      {"the line after the header is trimmed and rewritten", "[Info]\r\n  a  =>  1 ;c\r\n",
       "[Info]\r\n" + kVersion + "a >= 1;c\r\n"},
      {"a version line already there is rewritten like any line",
       "[Info]\r\nmugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0\r\n",
       "[Info]\r\n" + kVersion + "mugenversion = 7,31,2000; Convertido pelo Quindral 2.0\r\n"},
  });
  // clang-format on
}

// The same header passes through a command file untouched: the version line depends on the file
// kind, not on the text alone.
TEST(DefinitionStepTest, CommandFilesGetNoVersionLine) {
  EXPECT_EQ(ConvertFile(FileKind::Command, "[Info]\r\na = 1\r\n"), "[Info]\r\na = 1\r\n");
}

// The text before the comment is compared whole and without regard to letter case, but inner
// blanks count, so two blanks before 5105 prevent a match. A match is replaced by the table's own
// spelling. Each header is looked up once: 5155 becomes 5150 and is not then carried on to 5140,
// and 5051 and 5060 can trade places. A split header on the last line gets no added header, as no
// frames follow it.
TEST(AnimationStepTest, HeadersMatchedWholeAndRenumberedOnce) {
  // clang-format off
  ExpectCases(FileKind::Animation, {
      {"new number in the table's letter case", "[begin action 5105] ; dizzy", "[Begin Action 5170]; dizzy\r\n"},
      {"outer blanks and blanks before the comment", "  [BEGIN ACTION 5106]   ;x", "[Begin Action 5171];x\r\n"},
      {"inner spacing must match", "[Begin Action  5105]", "[Begin Action  5105]\r\n"},
      {"text after the header", "[Begin Action 5105] x", "[Begin Action 5105] x\r\n"},
      {"5051 and 5060 swap", "[Begin Action 5051]\r\n[Begin Action 5060]\r\n",
       "[Begin Action 5060]\r\n[Begin Action 5051]\r\n"},
      {"5155 becomes 5150 and 5150 becomes 5140, each once", "[Begin Action 5155]\r\n[Begin Action 5150]\r\n",
       "[Begin Action 5150]\r\n[Begin Action 5140]\r\n"},
      {"other lines only lose the blanks before their comment", "Clsn2[0] =  -10,0, 10,-79 ; body",
       "Clsn2[0] =  -10,0, 10,-79; body\r\n"},
      {"animation lines are not rewritten", "a  =>  1", "a  =>  1\r\n"},
      {"split action header on the last line", "[Begin Action 5100] ; hit", "[Begin Action 5100]; hit\r\n"},
  });
  // clang-format on
}

TEST(StateStepTest, ChangeStateValuesBecomeWholeNumbers) {
  // Needed in front of each value, because without a pending ChangeState a line such as "value =
  // 1.5" stays as it is.
  const std::string change = "type = ChangeState\r\n";
  // clang-format off
  ExpectCases(FileKind::State, {
      {"plain value", change + "value = 200", change + "value =200\r\n"},
      {"halves to even, up", change + "Value = 1.5", change + "value =2\r\n"},
      {"halves to even, down", change + "value = 2.5", change + "value =2\r\n"},
      {"decimal comma", change + "value=3,5", change + "value =4\r\n"},
      {"negative", change + "value = -1", change + "value =-1\r\n"},
      {"nothing after value=", change + "value=", change + "value =0\r\n"},
      {"nothing after value =", change + "value =", change + "value =0\r\n"},
      {"only blanks before the comment", change + "value =  ; next", change + "value =0; next\r\n"},
      {"one line sets and clears", "type = ChangeState value = 7.4", "value =7\r\n"},
      {"value taken after the label, not at a fixed column",
       change + change + "   value = 5\r\n", change + "value =5\r\n"},
      {"comment kept", change + "value = 3.7 ; run", change + "value =4; run\r\n"},
  });
  // clang-format on
}

// An expression keeps its text and even the capital in "Value", though the general rewrite may
// still add the blank before "=". 3000000000 is a plain number but exceeds 2147483647, the largest
// signed 32-bit value, and stays too. Leaving a value alone still ends the wait: the 1.5 after the
// kept line is not rounded.
TEST(StateStepTest, ValuesThatAreNoNumbersStayAsWritten) {
  const std::string change = "type = ChangeState\r\n";
  const std::string guardEnd = "value = (StateType = C) * 11 + (StateType = A) * 51\r\n";
  // clang-format off
  ExpectCases(FileKind::State, {
      {"expression", change + guardEnd, change + guardEnd},
      {"trigger", change + "Value = var(1)\r\n", change + "Value = var(1)\r\n"},
      {"spacing fixed, value kept", change + "value=(1)\r\n", change + "value =(1)\r\n"},
      {"beyond the whole-number range", change + "value = 3000000000\r\n", change + "value = 3000000000\r\n"},
      {"either clears the pending value", change + guardEnd + "value = 1.5\r\n", change + guardEnd + "value = 1.5\r\n"},
  });
  // clang-format on
}

// Real ChangeState values: an expression is kept as step 2a left it (where the
// literal rule gave "value =130"), and still clears the pending value.
TEST(StateStepTest, ValuesThatAreNoPlainNumbersStayAsWritten) {
  const std::string change = "type = ChangeState\r\n";
  // Begins with a number, unlike the expression in the test above, so it shows that the whole
  // value must be plain and not just its start. By contrast "3, 5" is a plain list, read as 3.5
  // and rounded to 4.
  const std::string guardEnd = "value = 130 + (statetype = C) + (statetype = A)*2\r\n";
  // clang-format off
  ExpectCases(FileKind::State, {
      {"guard-end state", change + guardEnd, change + guardEnd},
      {"blank before = given, value kept", change + "value=130+var(1)\r\n", change + "value =130+var(1)\r\n"},
      {"the kept value clears the pending one", change + guardEnd + "value = 1.5\r\n",
       change + guardEnd + "value = 1.5\r\n"},
      {"a plain list still converts", change + "value = 3, 5\r\n", change + "value =4\r\n"},
  });
  // clang-format on
}

struct ValueStepCase {
  std::string input;
  std::string expected;
  // True when the step recognises a value label, whether or not it converts the value; a second
  // blank before "=" is enough to make it false.
  bool valueLine;
  // True for an expression left as written. An out-of-range number or a list without a digit is
  // left as well, but does not count as held back.
  bool heldBack;
};

TEST(StateStepTest, ChangeStateValueStepTellsWhatItHeldBack) {
  const ValueStepCase cases[] = {
      {"value = 200", "value =200", true, false},
      {"Value = 1.5", "value =2", true, false},
      {"value=", "value =0", true, false},
      {"value = 130 + (statetype = C) + (statetype = A)*2", "value = 130 + (statetype = C) + (statetype = A)*2", true,
       true},
      {"value = var(1)", "value = var(1)", true, true},
      {"value = 3000000000", "value = 3000000000", true, false},  // a plain number beyond the range
      {"value = ,", "value = ,", true, false},                    // a plain list without a digit
      {"ctrl = 1", "ctrl = 1", false, false},
      {"value  = 5", "value  = 5", false, false},
  };
  for (const ValueStepCase& c : cases) {
    SCOPED_TRACE(c.input);
    // The rewrite edits its argument in place, so it works on a copy and the trace above still
    // shows the input.
    std::string text = c.input;
    const ChangeStateValueOutcome outcome = RewriteChangeStateValue(text);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(outcome.valueLine, c.valueLine);
    EXPECT_EQ(outcome.heldBack, c.heldBack);
  }
}

struct StateTextCase {
  std::string input;
  std::string expected;
  // What RewriteStateText returns: true when some rule left the text alone because it met an
  // expression.
  bool heldBack;
};

// The x list gets its ";" only when a plain list follows the comma; either
// the list or RewriteLine may hold the text back.
TEST(StateStepTest, StateTextRewriteTellsWhatItHeldBack) {
  // What follows the first comma decides: "x = var(1),2" converts since a plain 2 follows,
  // although an expression comes before it, while in the ifelse case the rest ends in a
  // parenthesis and the text is held back. Being held back does not stop the spacing rules, which
  // still remove the blanks after its commas.
  const StateTextCase cases[] = {
      {"x = 10, 20", "x = 10; 20", false},
      {"X=5,3", "x =5;3", false},
      {"x = var(1),2", "x = var(1);2", false},
      {"x = ifelse(Facing = 1, 10, -10)", "x = ifelse(Facing = 1,10,-10)", true},
      {"x = 5", "x = 5", false},
      {"trigger1 = Vel X=0 || Vel Y = 1,2", "trigger1 = Vel x =0 || Vel Y = 1,2", false},
      {"triggerall = !var(59)", "triggerall = !var(59)", true},
      {"sparkno = 0+random%4", "sparkno = 0+random%4", true},
      {"sparkno = 0,6", "sparkno = 12", false},
  };
  for (const StateTextCase& c : cases) {
    SCOPED_TRACE(c.input);
    std::string text = c.input;
    // Has to come before the comparison of `text`, which this call changes.
    EXPECT_EQ(RewriteStateText(text), c.heldBack);
    EXPECT_EQ(text, c.expected);
  }
}

// A state header or another controller's type line does not end the wait: in the first case the
// ChangeState finds its value only in the CtrlSet, whose 1.5 becomes 2. "value  = 5" loses a blank
// in the output, yet it was no value line when tested, so 6.2 is the one rounded and 7.2 stays.
// Only text before the ";" can name a controller.
TEST(StateStepTest, ChangeStatePendingLastsUntilAValueLine) {
  // clang-format off
  ExpectCases(FileKind::State, {
      {"value before the type waits for the next value line",
       "value = 5\r\ntype = ChangeState\r\ntrigger1 = 1\r\n[State 1, b]\r\ntype = CtrlSet\r\nvalue = 1.5\r\n",
       "value = 5\r\ntype = ChangeState\r\ntrigger1 = 1\r\n[State 1, b]\r\ntype = CtrlSet\r\nvalue =2\r\n"},
      {"two blanks before = is no value line",
       "type = ChangeState\r\nvalue  = 5\r\nvalue = 6.2\r\nvalue = 7.2\r\n",
       "type = ChangeState\r\nvalue = 5\r\nvalue =6\r\nvalue = 7.2\r\n"},
      {"a comment line names no controller", "; type = ChangeState\r\nvalue = 1.5\r\n",
       "; type = ChangeState\r\nvalue = 1.5\r\n"},
      {"nor does a comment tail", "type = CtrlSet ; ChangeState\r\nvalue = 1.5\r\n",
       "type = CtrlSet; ChangeState\r\nvalue = 1.5\r\n"},
  });
  // clang-format on
}

// Two rules meet here. The first comma of an x list turns into ";" and keeps the blank after it,
// while later commas lose theirs: "1, 2, 3" becomes "1; 2,3". Separately, an "x=" without its
// blank gains one and a lower-case x, even further along the line, where the commas stay commas.
TEST(StateStepTest, XListsGetTheirSemicolon) {
  // clang-format off
  ExpectCases(FileKind::State, {
      {"list", "x = 10, 20", "x = 10; 20\r\n"},
      {"blank added, lower-case x", "X=5,3", "x =5;3\r\n"},
      {"x = inside a line changes no comma", "trigger1 = Vel X=0 || Vel Y = 1,2", "trigger1 = Vel x =0 || Vel Y = 1,2\r\n"},
      {"a longer name is no x list", "xvel = 1, 2", "xvel = 1,2\r\n"},
      {"only the first comma", "x = 1, 2, 3", "x = 1; 2,3\r\n"},
      {"the first x= comes after other =", "a = 1 || x=2", "a = 1 || x =2\r\n"},
      {"an = first on the line", "=X=1", "=x =1\r\n"},
      {"an x = with its blank is passed over", "vel x = 1, X=2", "vel x = 1,x =2\r\n"},
  });
  // clang-format on
}

// Skipping starts at a listed header and runs to the next state header; if that one is listed too,
// skipping goes on. The number must match up to its bracket, so 1500 is not taken for 150. Skipped
// lines are not looked at, so a ChangeState among them leaves nothing pending. The header that
// ends the skipping is stored as the previous line, which is why the repeated [statedef 7] after
// it is dropped.
TEST(StateStepTest, GuardAndJumpStartStatesAreDroppedWhole) {
  // clang-format off
  ExpectCases(FileKind::State, {
      {"state up to the next header", "[Statedef 10]\r\n[Statedef 150]\r\ntype = U\r\n\r\n[Statedef 20]\r\nctrl = 1",
       "[Statedef 10]\r\n[Statedef 20]\r\nctrl = 1\r\n"},
      {"any letter case, next header in any case", "[statedef 155]\r\nctrl = 0\r\n[STATEDEF 30]\r\n",
       "[STATEDEF 30]\r\n"},
      {"comment dropped too", "[Statedef 150] ; guard\r\nctrl = 0\r\n[Statedef 1]\r\n", "[Statedef 1]\r\n"},
      {"comment without blank", "[Statedef 150];guard\r\nctrl = 0\r\n[Statedef 1]\r\n", "[Statedef 1]\r\n"},
      {"a longer number is kept", "[Statedef 1500]\r\nctrl = 0\r\n", "[Statedef 1500]\r\nctrl = 0\r\n"},
      {"dropped states in a row, in any order", "[Statedef 40]\r\na = 1\r\n[Statedef 150]\r\nb = 1\r\n[Statedef 151]\r\n"
       "c = 1\r\n[Statedef 5]\r\n", "[Statedef 5]\r\n"},
      {"same header twice", "[Statedef 152]\r\n[Statedef 152]\r\na = 1\r\n[Statedef 6]\r\n", "[Statedef 6]\r\n"},
      {"the header after a dropped state is remembered", "[Statedef 153]\r\na = 1\r\n [Statedef 7] \r\n[statedef 7]\r\nb = 2\r\n",
       "[Statedef 7]\r\nb = 2\r\n"},
      {"skipped lines touch no pending value", "[Statedef 154]\r\ntype = ChangeState\r\n[Statedef 8]\r\nvalue = 1.5\r\n",
       "[Statedef 8]\r\nvalue = 1.5\r\n"},
      {"dropped state at the end of the file", "[Statedef 9]\r\n[Statedef 40]\r\nctrl = 0\r\n", "[Statedef 9]\r\n"},
      {"dropped header on the last line", "[Statedef 9]\r\n[Statedef 40] ; x", "[Statedef 9]\r\n"},
  });
  // clang-format on
}

TEST(StateStepTest, PendingValueCarriesToTheNextStateFile) {
  // The first file ends with its ChangeState still waiting, so 2.5 in the second becomes 2; that
  // ends the wait and 3.5 is left alone.
  const auto outputs =
      ConvertFiles(FileKind::State, {"type = ChangeState\r\n", "[Statedef 1]\r\nvalue = 2.5\r\nvalue = 3.5\r\n"});
  EXPECT_EQ(outputs[1], "[Statedef 1]\r\nvalue =2\r\nvalue = 3.5\r\n");
}

}  // namespace
