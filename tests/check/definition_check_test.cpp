/*
 * Checks what a character's definition file leads to: the files it names, found or not, and the
 * files nothing names. The table goes through FindingsOf, which writes c.def around each row's
 * keys. Two further tests call CheckCharacter on a folder without a character definition and
 * DeclaresRelease1 on single values.
 */
#include <gtest/gtest.h>

#include "check/character_check.hpp"
#include "check/definition_check.hpp"
#include "check_cases.hpp"
#include "test_folders.hpp"

namespace quindral::check {
namespace {

struct Case {
  const char* name;
  const char* filesSection;  // c.def: [Info] on lines 1-2, [Files] on line 3, its keys from line 4
  // Keyed by path within the folder, with / between names; a c.def given here would be replaced by
  // the generated one.
  std::map<std::string, std::string> files;
  const char* expected;
};

const Case kCases[] = {
    {"every file found",
     "st = s.cns\ncmd = c.cmd\ncns = c.cns\nstcommon = common1.cns\nsprite = c.sff\nanim = c.air\nsound = c.snd\n",
     {{"s.cns", ""}, {"c.cmd", ""}, {"c.cns", ""}, {"c.sff", ""}, {"c.air", ""}, {"c.snd", ""}},
     ""},
    {"a state file missing", "st = s.cns\nst1 = t.cns\n", {{"s.cns", ""}}, "c.def:5: erro arquivo-inexistente\n"},
    {"a command file named as a state file too is checked once",
     "st = c.cmd\ncmd = c.cmd\n",
     {{"c.cmd", "[Command]\nname = x\n[Statedef 1]\n[State 1, 1]\ntype = Null\n"}},
     "c.cmd:2: erro nome-de-comando-sem-aspas\nc.cmd:4: erro trigger1-ausente\n"},
    {"a state file found with .zss", "st = s\nst1 = t.cns\n", {{"s.zss", ""}, {"t.zss", ""}}, ""},
    {"the command and constants files missing",
     "cmd = c.cmd\ncns = c.cns\n",
     {},
     "c.def:4: erro arquivo-inexistente\nc.def:5: erro arquivo-inexistente\n"},
    {"the sprite file missing", "sprite = c.sff\n", {}, "c.def:4: erro arquivo-inexistente\n"},
    {"the sound file missing", "sound = c.snd\n", {}, "c.def:4: aviso som-inexistente\n"},
    {"the animation file missing", "anim = c.air\n", {}, "c.def:4: aviso animacao-inexistente\n"},
    {"the common states are the engine's when the folder has none", "stcommon = common1.cns\n", {}, ""},
    {"a name leading out of the folder", "st = ../data/x.cns\nsprite = C:\\x.sff\n", {}, ""},
    {"a name in a folder the character has not may be the engine's",
     "st = data/x.cns\nst1 = sub/y.cns\n",
     {{"sub/z.cns", ""}},
     "c.def:5: erro arquivo-inexistente\nsub/z.cns:1: aviso arquivo-nao-carregado\n"},
    {"a name found only by ignoring letter case",
     "st = S.CNS\n",
     {{"s.cns", ""}},
     "c.def:4: aviso nome-de-arquivo-so-no-windows\n"},
    {"a name found only by reading \\ as /",
     "st = sub\\s.cns\n",
     {{"sub/s.cns", ""}},
     "c.def:4: aviso nome-de-arquivo-so-no-windows\n"},
    {"a character file no definition names",
     "st = s.cns\n",
     {{"s.cns", ""}, {"old/x.CNS", ""}, {"x.air", ""}},
     "old/x.CNS:1: aviso arquivo-nao-carregado\nx.air:1: aviso arquivo-nao-carregado\n"},
    {"a second [Files] section is not read",
     "st = s.cns\n[Files]\nst1 = t.cns\n",
     {{"s.cns", ""}, {"t.cns", ""}},
     "t.cns:1: aviso arquivo-nao-carregado\n"},
    {"a key repeated with another file",
     "st = s.cns\nst = t.cns\n",
     {{"s.cns", ""}, {"t.cns", ""}},
     "c.def:5: aviso chave-repetida\nt.cns:1: aviso arquivo-nao-carregado\n"},
    {"a definition without [Files] is no character's",
     "st = s.cns\n",
     {{"s.cns", ""}, {"intro.def", "[SceneDef]\nname = \"a;b\"\n"}},
     ""},
    {"a name beyond ASCII not found",
     "st = s.cns\nst1 = \xbf\xb7.cns\n",
     {{"s.cns", ""}, {"\xe6\x96\xb0.cns", ""}},
     "c.def:5: aviso nome-de-arquivo-nao-ascii\n"},
    {"a ; inside quotes",
     "st = s.cns\n[Info]\nauthor = \"a;b\"\n",
     {{"s.cns", ""}},
     "c.def:6: aviso ponto-e-virgula-entre-aspas\n"},
};

TEST(DefinitionCheckTest, EachCaseGivesItsFindings) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindingsOf(c.filesSection, c.files), c.expected);
  }
}

TEST(DefinitionCheckTest, AFolderWithoutACharacterDefinitionHasNoFinding) {
  // MemoryFolder is used directly, since CheckFolder would add a c.def with a [Files] section.
  // x.cns is not even reported as not loaded, for no file here defines a character.
  EXPECT_TRUE(
      CheckCharacter(MemoryFolder({{"x.cns", "[Statedef 1]\ntype = V\n"}, {"intro.def", "[SceneDef]\n"}})).empty());
}

TEST(DefinitionCheckTest, TheReleasesFrom1AreIntegersBetweenDots) {
  for (const char* value : {"1.0", "1.1", " 1 . 1 ", "2"}) EXPECT_TRUE(DeclaresRelease1(value)) << value;
  // These fail by commas, by a letter in a part, by holding nothing, by a first number below 1 or
  // by an empty part between dots.
  for (const char* value : {"04,14,2001", "1.1b1", "", "0.9", "1..0", "2002.04.14x"}) {
    EXPECT_FALSE(DeclaresRelease1(value)) << value;
  }
}

}  // namespace
}  // namespace quindral::check
