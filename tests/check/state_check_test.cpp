/*
 * Checks whole state files, given as text, against the findings expected of them. The main table
 * sends each text through StateFindings and compares a listing in which every line has file, line
 * number, severity and code. Later tests build a character folder from a definition and named
 * files, because their results depend on more than the state file: the constants file the
 * definition names, or the release it declares. One test reads the findings themselves, as the
 * listing does not show the engine's text.
 */
#include <gtest/gtest.h>

#include "check_cases.hpp"

namespace quindral::check {
namespace {

// Every state file starts with a Statedef (lines 1-2), so that a controller's header is line 3.
#define STATE "[Statedef 200]\ntype = S\n[State 200, 1]\n"

constexpr FileCase kCases[] = {
    {"a good controller", STATE "type = ChangeState\ntrigger1 = time > 5\nvalue = 0\n", ""},
    {"an unknown controller", STATE "type = ChangeStat\ntrigger1 = 1\n", "s.cns:4: erro controlador-desconhecido\n"},
    {"the parameters of an unknown controller are not checked", STATE "type = ChangeStat\ntrigger1 = 1\nvalue 5\n",
     "s.cns:4: erro controlador-desconhecido\n"},
    {"no type", STATE "trigger1 = 1\n", "s.cns:3: erro controlador-sem-tipo\n"},
    {"an empty block is reported once", STATE "[State 200, 2]\ntype = Null\ntrigger1 = 1\n",
     "s.cns:3: erro controlador-sem-tipo\n"},
    {"no trigger1", STATE "type = Null\n", "s.cns:3: erro trigger1-ausente\n"},
    {"triggerall = 0 alone does not spare trigger1", STATE "type = Null\ntriggerall = 0\n",
     "s.cns:3: erro trigger1-ausente\n"},
    {"triggerall = 0 beside another numbered trigger spares trigger1",
     STATE "type = Null\ntriggerall = 0\ntrigger2 = 1\n", ""},
    {"a trigger the engine does not number", STATE "type = Null\ntrigger01 = 1\n", ""},
    {"several lines of one trigger", STATE "type = Null\ntrigger1 = 1\ntrigger1 = time\ntrigger2 = 1\n", ""},
    {"a gap in the trigger numbers", STATE "type = Null\ntrigger1 = 1\ntrigger3 = 1\n",
     "s.cns:6: aviso trigger-sem-numero-seguido\n"},
    {"groups after a gap are not checked", STATE "type = Null\ntrigger1 = 1\ntrigger3 =\ntrigger4 time\n",
     "s.cns:6: aviso trigger-sem-numero-seguido\n"},
    {"a trigger with nothing after its =", STATE "type = Null\ntrigger1 =\n", "s.cns:5: erro valor-vazio\n"},
    {"a key, a blank and no =", STATE "type = ChangeState\ntrigger1 = 1\nvalue 5\n", "s.cns:6: erro chave-sem-igual\n"},
    {"a required key alone on its line", STATE "type = ChangeState\ntrigger1 = 1\nvalue\n",
     "s.cns:3: erro parametro-obrigatorio-ausente\ns.cns:6: aviso linha-ignorada\n"},
    {"a word alone that the controller does not read", STATE "type = ChangeState\ntrigger1 = 1\nvalue = 0\nRenzoku\n",
     ""},
    {"an empty value of an expression key", STATE "type = PosSet\ntrigger1 = 1\nx =\n", "s.cns:6: erro valor-vazio\n"},
    {"an empty value of an unknown key", STATE "type = PosSet\ntrigger1 = 1\nfoo =\n", ""},
    {"a key repeated with another value", STATE "type = ChangeState\ntrigger1 = 1\nvalue = 0\nvalue = 1\n",
     "s.cns:7: aviso chave-repetida\n"},
    {"a key repeated with the same value", STATE "type = ChangeState\ntrigger1 = 1\nvalue = 0\nvalue = 0\n", ""},
    {"a type repeated: a header commented out", STATE "type = Null\ntrigger1 = 1\n;[State 200, 2]\ntype = PlaySnd\n",
     "s.cns:7: aviso chave-repetida\n"},
    {"a required parameter missing", STATE "type = ChangeState\ntrigger1 = 1\n",
     "s.cns:3: erro parametro-obrigatorio-ausente\n"},
    {"a key of the form var(N) is a VarSet's value", STATE "type = VarSet\ntrigger1 = 1\nvar(3) = 1\n", ""},
    {"a controller of a later release is not checked", STATE "type = Depth\ntrigger1 = 1\nwhatever\n", ""},
    {"a text not in quotes", STATE "type = Helper\ntrigger1 = 1\nname = Ghost\n", "s.cns:6: erro texto-sem-aspas\n"},
    {"a ; inside the quotes of a text cuts it before its closing quote",
     STATE "type = Helper\ntrigger1 = 1\nname = \"Gh;ost\"\n", "s.cns:6: erro texto-sem-aspas\n"},
    {"a ; inside quotes in the constants of a state file", "[Quotes]\nvictory1 = \"Go;od\"\n[Statedef 1]\n",
     "s.cns:2: aviso ponto-e-virgula-entre-aspas\n"},
    {"a ; inside quotes where no one reads", "[Statedef  1]\nvictory1 = \"Go;od\"\n",
     "s.cns:1: aviso statedef-mal-escrito\n"},
    {"an attr with a trailing comma", STATE "type = HitDef\ntrigger1 = 1\nattr = S, NA,\n",
     "s.cns:6: erro valor-invalido\n"},
    {"an attr with a three-letter item", STATE "type = HitDef\ntrigger1 = 1\nattr = S, SCA\n",
     "s.cns:6: erro valor-invalido\n"},
    {"an attr with an unknown item", STATE "type = HitDef\ntrigger1 = 1\nattr = S, CA\n",
     "s.cns:6: erro valor-invalido\n"},
    {"good attrs", STATE "type = HitBy\ntrigger1 = 1\nvalue = SCA, NA, SA, HP\nvalue2 = SCA\n", ""},
    {"an empty attr", STATE "type = HitDef\ntrigger1 = 1\nattr =\n", ""},
    {"a ground.type outside its list", STATE "type = HitDef\ntrigger1 = 1\nground.type = Foo\nair.type = high\n",
     "s.cns:6: erro valor-invalido\n"},
    {"an empty enumerated value", STATE "type = HitDef\ntrigger1 = 1\nground.type =\n",
     "s.cns:6: erro valor-nao-especificado\n"},
    {"an AssertSpecial flag the engine does not know",
     STATE "type = AssertSpecial\ntrigger1 = 1\nflag = nowalk\nflag2 = Fly\n", "s.cns:7: erro valor-invalido\n"},
    {"a palette effect's colour with two values", STATE "type = PalFX\ntrigger1 = 1\nadd = 255, 0\nmul = 256,256,256\n",
     "s.cns:6: erro valores-insuficientes\n"},
    {"commas inside brackets are no values of their own",
     STATE "type = AllPalFX\ntrigger1 = 1\nsinadd = ifelse(var(1), 10, 0), 0\n",
     "s.cns:6: erro valores-insuficientes\n"},
    {"another controller's add", STATE "type = Explod\ntrigger1 = 1\nanim = 1\npalfx.add = 255\n", ""},
    {"a Statedef type outside its list", "[Statedef 200]\ntype = V\n", "s.cns:2: erro valor-invalido\n"},
    {"a controller written in a Statedef with no [State]", "[Statedef 200]\ntype = VarSet\nmovetype = Attack\n",
     "s.cns:2: erro valor-invalido\n"},
    {"a Statedef key repeated", "[Statedef 200]\nanim = 1\nanim = 2\n", "s.cns:3: aviso chave-repetida\n"},
    {"a misspelt Statedef and its controllers", "[Statedef  200]\n[State 200, 1]\ntype = ChangeStat\n",
     "s.cns:1: aviso statedef-mal-escrito\n"},
    {"a Statedef with a label", "[Statedef 200, Punch]\n[State 200, 1]\ntype = Null\ntrigger1 = 1\n", ""},
    {"a repeated Statedef and its controllers", "[Statedef 200]\n[Statedef 200]\n[State 200, 1]\ntype = ChangeStat\n",
     "s.cns:2: aviso statedef-repetido\n"},
    {"a Statedef counted on from the one before", "[Statedef 1]\n[Statedef +1]\n[Statedef +1]\n", ""},
    {"a [State] before any Statedef", "[State 200, 1]\ntype = Null\ntrigger1 = 1\n[Statedef 200]\n",
     "s.cns:1: aviso state-antes-de-statedef\n"},
    {"another section ends the Statedef", "[Statedef 200]\n[Data]\n[State 200, 1]\ntype = ChangeStat\n", ""},
    {"a header with no ] is skipped with its keys",
     STATE "type = Null\ntrigger1 = 1\n[State 200, 2\ntype = ChangeStat\n", ""},
    {"a comment cuts a line", STATE "type = Null ; type = ChangeStat\ntrigger1 = 1 ;\n", ""},
    {"an expression's fault is the expression check's", STATE "type = PosSet\ntrigger1 = time >\nx = (1\n",
     "s.cns:5: erro expressao-incompleta\ns.cns:6: erro parenteses-desbalanceados\n"},
    {"a hit's spark and sounds with an effect prefix",
     STATE "type = HitDef\ntrigger1 = 1\nsparkno = s7830\nguard.sparkno = F40\nhitsound = S0, 36\nguardsound = f6,0\n",
     ""},
    {"common animations and sounds of the controllers that play them",
     STATE "type = Explod\ntrigger1 = 1\nanim = F60\n[State 200, 2]\ntype = PlaySnd\ntrigger1 = 1\nvalue = F7, 0\n"
           "[State 200, 3]\ntype = SuperPause\ntrigger1 = 1\nanim = F100\nsound = S20, 0\n",
     ""},
    {"a Statedef's common animation", "[Statedef 200]\nanim = F5000\n", ""},
    {"a prefix where the key takes none is an unknown trigger", STATE "type = PosSet\ntrigger1 = 1\nx = F60\n",
     "s.cns:6: erro trigger-desconhecido\n"},
    {"a prefix before a value with too many parts", STATE "type = PlaySnd\ntrigger1 = 1\nvalue = F7, 0, 1\n",
     "s.cns:6: erro valores-demais\n"},
};

TEST(StateCheckTest, EachCaseGivesItsFindings) {
  for (const FileCase& c : kCases) {
    // EXPECT in the loop lets the remaining cases run after a failure, and the trace says which
    // case it was.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StateFindings(c.text), c.expected);
  }
}

// Const(name) reads the [Constants] of the file the definition names as cns, and only those.
TEST(StateCheckTest, AConstantIsKnownFromTheCharactersConstantsFile) {
  const std::string state = STATE "type = Null\ntrigger1 = Const(my.stateno) = 1\n";
  struct ConstantsCase {
    // The lines of the definition's file list, which decide what is loaded.
    const char* files;
    // Text of k.cns, which is in the folder whether or not the definition names it; left out, it
    // is reported as not loaded.
    const char* constants;
    const char* expected;
  };
  // The first three rows load k.cns and differ only in its text: the name counts in any letter
  // case, but not under [Data], and one letter more makes it another name. The last two do not
  // load k.cns, so the check has no list of names and says nothing of the constant; what they
  // report is about files alone.
  const ConstantsCase cases[] = {
      {"cns = k.cns\nst = s.cns\n", "[Constants]\nMy.StateNo = 3000\n", ""},
      {"cns = k.cns\nst = s.cns\n", "[Data]\nmy.stateno = 3000\n", "s.cns:5: aviso const-desconhecida\n"},
      {"cns = k.cns\nst = s.cns\n", "[Constants]\nmy.statenos = 3000\n", "s.cns:5: aviso const-desconhecida\n"},
      // Without its constants file the character's names are not known: the missing file is the fault.
      {"cns = missing.cns\nst = s.cns\n", "",
       "c.def:4: erro arquivo-inexistente\nk.cns:1: aviso arquivo-nao-carregado\n"},
      {"st = s.cns\n", "[Constants]\nmy.stateno = 3000\n", "k.cns:1: aviso arquivo-nao-carregado\n"},
  };
  for (const ConstantsCase& c : cases) {
    SCOPED_TRACE(std::string(c.files) + c.constants);
    EXPECT_EQ(FindingsOf(c.files, {{"k.cns", c.constants}, {"s.cns", state}}), c.expected);
  }
  // The constants file is also the state file.
  EXPECT_EQ(FindingsOf("cns = s.cns\nst = s.cns\n", {{"s.cns", "[Constants]\nmy.stateno = 3000\n" + state}}), "");
}

TEST(StateCheckTest, AFindingCarriesTheEnginesText) {
  struct EngineCase {
    const char* text;
    const char* engine;
  };
  // The unknown type is lowered in the engine's text, ChangeStat becoming "changestat", while a
  // bad value is quoted as written: "S, NA," keeps its capitals and its trailing comma.
  const EngineCase cases[] = {
      {STATE "type = ChangeStat\ntrigger1 = 1\n", "Invalid state controller: changestat"},
      {STATE "type = Null\n", "Missing trigger1"},
      {STATE "trigger1 = 1\n", "type parameter not specified"},
      {STATE "type = Offset\ntrigger1 = 1\nx 5\n", "x: Nothing assigned"},
      {STATE "type = AssertSpecial\ntrigger1 = 1\n", "AssertSpecial flags not specified"},
      {STATE "type = HitDef\ntrigger1 = 1\nattr = S, NA,\n", "attr: Invalid value: S, NA,"},
  };
  for (const EngineCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<Finding> findings = CheckFolder("st = s.cns\n", {{"s.cns", c.text}});
    // Each text has exactly one fault, so index 0 is the one meant, and any other count ends the
    // test before it is read.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].engine, c.engine);
  }
}

TEST(StateCheckTest, ATrailingCommaInAttrIsToleratedForTheReleasesFrom1) {
  const std::string hitDef = STATE "type = HitDef\ntrigger1 = 1\nattr = S, NA,\n";
  struct ReleaseCase {
    // Lines added to the definition's info, empty when it declares no version.
    const char* info;
    const char* expected;
  };
  // The tolerance depends on the version the definition declares. No version, the date 04,14,2001
  // and 1.1b1 all keep the error; 1.0, 1.1 and an ikemenversion of 0.99 lift it. Of two
  // mugenversion lines the first counts: 1.1 followed by the date is tolerated, and the date
  // followed by 1.1 is not.
  const ReleaseCase cases[] = {
      {"", "s.cns:6: erro valor-invalido\n"},
      {"mugenversion = 04,14,2001\n", "s.cns:6: erro valor-invalido\n"},
      {"mugenversion = 1.1b1\n", "s.cns:6: erro valor-invalido\n"},
      {"mugenversion = 1.0\n", ""},
      {"mugenversion = 1.1\nmugenversion = 04,14,2001\n", ""},
      {"mugenversion = 04,14,2001\nmugenversion = 1.1\n", "s.cns:6: erro valor-invalido\n"},
      {"ikemenversion = 0.99\n", ""},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.info);
    // The state file is the same for every row, so only the declared version can change the
    // result.
    EXPECT_EQ(FindingsOf("st = s.cns\n", {{"s.cns", hitDef}}, c.info), c.expected);
  }
}

}  // namespace
}  // namespace quindral::check
