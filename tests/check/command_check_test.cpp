/*
 * Runs the whole check on folders whose c.def names one command file, c.cmd, and compares the
 * findings with a table. Two more tests call the parts directly. One looks at the names
 * CheckCommandSections collects, the other at the engine's own list.
 */
#include <gtest/gtest.h>

#include "check/character_check.hpp"
#include "check/engine_commands.hpp"
#include "check/expression_check.hpp"
#include "check/file_checks.hpp"
#include "check_cases.hpp"
#include "test_folders.hpp"

namespace quindral::check {
namespace {

constexpr FileCase kCases[] = {
    {"a quoted name", "[Command]\nname = \"QCF_x\"\ncommand = ~D, DF, F, x\n", ""},
    {"a name not in quotes", "[Command]\nname = QCF_x\ncommand = ~D, DF, F, x\n",
     "c.cmd:2: erro nome-de-comando-sem-aspas\n"},
    {"a name with its closing quote missing", "[Command]\nname = \"QCF_x\ncommand = x\n",
     "c.cmd:2: erro nome-de-comando-sem-aspas\n"},
    {"a ; inside the quotes cuts the name before its closing quote", "[Command]\nname = \"a;b\"\n",
     "c.cmd:2: erro nome-de-comando-sem-aspas\n"},
    {"only the first name of a section is read", "[Command]\nname = \"a\"\nname = b\n", ""},
    {"a name outside a [Command] section", "[Remap]\nname = b\n", ""},
    {"the states of a command file are checked as a state file",
     "[Command]\nname = \"x\"\n[Statedef -1]\n[State -1, 1]\ntype = ChangeStat\ntrigger1 = command = \"x\"\n",
     "c.cmd:5: erro controlador-desconhecido\n"},
    {"a command of the character or of the engine's common ones",
     "[Command]\nname = \"x\"\n[Statedef -1]\n[State -1, 1]\ntype = Null\n"
     "trigger1 = command = \"x\" || command = \"holdfwd\" || command = \"recovery\"\n",
     ""},
    {"a common command in another letter case",
     "[Command]\nname = \"x\"\n[Statedef -1]\n[State -1, 1]\ntype = Null\ntrigger1 = command = \"Recovery\"\n",
     "c.cmd:6: erro comando-com-outra-caixa\n"},
    {"a command of neither",
     "[Command]\nname = \"x\"\n[Statedef -1]\n[State -1, 1]\ntype = Null\ntrigger1 = command = \"y_x\"\n",
     "c.cmd:6: erro comando-inexistente\n"},
};

TEST(CommandCheckTest, EachCaseGivesItsFindings) {
  for (const FileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindingsOf("cmd = c.cmd\n", {{"c.cmd", c.text}}), c.expected);
  }
}

TEST(CommandCheckTest, NamesAreKeptAsWrittenQuotedOrNot) {
  // The second header has a space before its bracket and the third is in lower case; both still
  // count as [Command]. The last name stops at the ; and leaves z.
  TextLines lines("[Command]\nname = \"Fwd_X\"\n[Command ]\nname = back_y\n[command]\nname=\"z;\"\n");
  CommandNames names;
  FileFindings findings("c.cmd");
  CheckCommandSections(lines, names, findings);
  // `names` started empty, so equality also shows that nothing else was added.
  EXPECT_EQ(names, (CommandNames{"Fwd_X", "back_y", "z"}));
}

TEST(CommandCheckTest, TheCommonCommandsAreTheEnginesWithTheirLetterCase) {
  const CommandNames& names = EngineCommonCommands();
  for (const char* name : {"recovery", "holdfwd", "holdback", "holdup", "holddown", "TagShiftBack", "start", "x"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  // The list holds recovery but not Recovery, which is why the table expects a finding for a
  // trigger that writes "Recovery".
  EXPECT_FALSE(names.contains("Recovery"));
}

}  // namespace
}  // namespace quindral::check
