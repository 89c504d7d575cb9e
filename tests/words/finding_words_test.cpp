/*
 * Checks how a checker's Finding becomes a message in Portuguese and English. One test walks the
 * tables of codes and of expression faults and asks only whether words exist, using the fact that
 * a finding without words is shown by its code. The other compares exact messages, to see where
 * the details, counts and lists of choices land. Both build their findings through Of, which fixes
 * what these messages do not depend on.
 */
#include "words/finding_words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/expression_faults.hpp"
#include "check/finding_codes.hpp"

namespace {
using namespace quindral::check;
using quindral::words::Language;

// FindingKind is made from either a Code or an ExpressionFaultKind, so both sorts of finding go
// through here. The fixed text "code" is what Worded looks for, so the two have to change
// together.
Finding Of(FindingKind kind, std::vector<std::string> details, MessageForm form = MessageForm::Plain) {
  return {"kfm.cns", 1, Severity::Error, "code", kind, form, std::move(details)};
}

// A finding without words is shown by its code ("code" here).
bool Worded(const FindingKind& kind, MessageForm form) {
  for (const Language language : {Language::Portuguese, Language::English}) {
    // The details are empty, so places in the message may stay unfilled; it only matters that the
    // result is not the bare code. One language without words is enough to fail the kind.
    if (quindral::words::FindingMessage(language, Of(kind, {}, form)) == "code") return false;
  }
  return true;
}

// Every kind the checker gives has its words in both languages, in a form it is given in.
TEST(FindingWordsTest, EveryKindHasWordsInBothLanguages) {
  // Each code must have words in the plain form, whereas an expression fault below may have them
  // in another form only.
  for (const CodeText& text : CodeTexts()) EXPECT_TRUE(Worded(text.code, MessageForm::Plain)) << text.name;
  const MessageForm forms[] = {MessageForm::Plain, MessageForm::ClosingWithoutOpening, MessageForm::MissingClosing,
                               MessageForm::MissingLimitComma, MessageForm::MissingLimitEnd};
  for (const ExpressionFaultRow& row : ExpressionFaultRows()) {
    bool worded = false;
    // One form with words is enough, but it must have them in both languages, since Worded tests
    // both for the same form. Once a form is found, the || skips the remaining calls.
    for (const MessageForm form : forms) worded = worded || Worded(row.kind, form);
    EXPECT_TRUE(worded) << row.code;
  }
}

struct Case {
  Finding finding;
  const char* portuguese;
  const char* english;
};

// Details go into the message in order, a count chooses the singular or the plural,
// choices are listed, and a detail the message has no place for follows it after ": ".
TEST(FindingWordsTest, PutsWhatAFindingNamesIntoItsMessage) {
  Finding many = Of(Code::DuplicateStatedef, {});
  // Of has no parameter for this count, so the finding is built ahead of the table. The 2 becomes
  // "(and 2 more like it in this file)" at the end of the message.
  many.moreInFile = 2;
  // A detail may hold several choices parted by "|", and the message decides how they are joined:
  // "value|x|y" becomes "value or x or y", while "S|C|A|L" becomes "S, C, A or L". A count arrives
  // as text and still picks the number: "1" gives "1 argument" and "3" gives "3 arguments".
  // "ChangeStat" has no place in its message, so it follows after the colon.
  const Case cases[] = {
      {Of(Code::UnknownController, {"ChangeStat"}), "controlador desconhecido: ChangeStat",
       "unknown controller: ChangeStat"},
      {Of(Code::MissingTrigger1, {}), "controlador sem trigger1", "controller without trigger1"},
      {Of(Code::RequiredParameterMissing, {"value|x|y"}),
       "falta um parâmetro obrigatório do controlador: value ou x ou y",
       "a required parameter of the controller is missing: value or x or y"},
      {Of(Code::TriggerNumberGap, {"2"}),
       "números de trigger com um salto: o motor ignora os grupos a partir do salto: trigger2 não existe",
       "trigger numbers with a gap: the engine ignores the groups from the gap on: there is no trigger2"},
      {Of(Code::MissingCollisionBoxes, {"1", "3"}),
       "menos caixas de colisão que as declaradas: as que faltam ficam vazias: 1 de 3",
       "fewer collision boxes than declared: the missing ones stay empty: 1 of 3"},
      {Of(ExpressionFaultKind::CommandLetterCase, {"qcf_x", "QCF_x"}),
       "comando inexistente: \"qcf_x\"; o motor distingue maiúsculas de minúsculas e o comando se chama \"QCF_x\"",
       "no such command: \"qcf_x\"; the engine tells capitals from small letters, and the command is called "
       "\"QCF_x\""},
      {Of(ExpressionFaultKind::InvalidStateLetter, {"StateType", "U", "S|C|A|L"}),
       "StateType = U: o motor lê só a primeira letra, que tem de ser S, C, A ou L",
       "StateType = U: the engine reads only the first letter, which must be S, C, A or L"},
      {Of(ExpressionFaultKind::MissingComponent, {"Vel", "x|y"}), "Vel pede um componente: x ou y",
       "Vel takes a component: x or y"},
      {Of(ExpressionFaultKind::WrongArgumentCount, {"IfElse", "3"}), "IfElse pede 3 argumentos",
       "IfElse takes 3 arguments"},
      {Of(ExpressionFaultKind::WrongArgumentCount, {"Abs", "1"}), "Abs pede 1 argumento", "Abs takes 1 argument"},
      {Of(ExpressionFaultKind::TooManyValues, {"1"}), "valores demais: a chave aceita 1 valor",
       "too many values: the key takes 1 value"},
      {Of(ExpressionFaultKind::TrailingComma, {"2"}),
       "vírgula sobrando depois do último valor: a chave aceita 2 valores",
       "a comma left over after the last value: the key takes 2 values"},
      {Of(ExpressionFaultKind::UnbalancedParentheses, {}, MessageForm::ClosingWithoutOpening),
       "parênteses desbalanceados: ')' sem '(' antes", "unbalanced parentheses: ')' without '(' before it"},
      {Of(ExpressionFaultKind::IncompleteInterval, {}, MessageForm::MissingLimitEnd),
       "intervalo incompleto: falta ']' ou ')' depois do segundo limite",
       "incomplete interval: ']' or ')' is missing after the second limit"},
      {many, "[Statedef] com um número já definido: vale o primeiro (e mais 2 como este neste arquivo)",
       "[Statedef] with a number already defined: the first one counts (and 2 more like it in this file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portuguese);
    EXPECT_EQ(quindral::words::FindingMessage(Language::Portuguese, c.finding), c.portuguese);
    EXPECT_EQ(quindral::words::FindingMessage(Language::English, c.finding), c.english);
  }
}

}  // namespace
