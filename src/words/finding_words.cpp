/*
 * Turns one checker finding into a sentence in Portuguese or English. A table holds a row for each
 * kind and form, with the text in both languages and notes on which details are counts or lists.
 * FindingMessage looks up the row, rewrites a list detail into prose, picks the singular or plural
 * text, fills its "%N" marks and appends the details that no mark takes. The number of similar
 * findings in the same file comes last. The table is constant and the helpers work only on their
 * arguments, so no state passes from one call to the next.
 */
#include "words/finding_words.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "words/phrase.hpp"

namespace quindral::words {
namespace {

using check::Code;
using check::ExpressionFaultKind;
using check::MessageForm;
using enum check::ExpressionFaultKind;

// Stands for "no such detail" in the three index fields of a row. It has to be negative because 0
// is a real index, the first detail, and rows such as TooManyValues use it.
constexpr int kNone = -1;

// The words of one kind of finding (in one of its forms). "%N" takes the finding's Nth
// detail; a detail beyond the marks follows the message after ": ".
struct FindingWords {
  // The rows start this from values of two enums, Code and ExpressionFaultKind, so one table and
  // one lookup serve both families of findings.
  check::FindingKind kind;
  // Part of the lookup key together with the kind. Rows that write {} here get the enum's zero
  // value and not this default, so those rows stand for Plain only as long as Plain is the
  // enumerator with value 0.
  MessageForm form = MessageForm::Plain;
  Phrase one;                  // the message
  // Read only when countAt names a detail the finding has. A row that sets countAt must therefore
  // fill this too, or a count such as 3 would select an empty phrase.
  Phrase many = {};            // the message when the detail at countAt is a count other than 1
  // Counts from 0, while the marks in the text count from 1. WrongArgumentCount has 1 here, which
  // is the detail written as "%2": with the details "IfElse" and "3" the message reads "IfElse
  // takes 3 arguments".
  int countAt = kNone;         // which detail is the count `one` and `many` agree with
  // Also counted from 0. InvalidStateLetter has 2, the detail behind "%3", and MissingComponent
  // has 1, the detail behind "%2".
  int choicesAt = kNone;       // which detail lists choices, one from the next by "|": "x, y ou z"
  // RequiredParameterMissing sets this to 0 though its text has no mark, so the joined
  // alternatives end up after the message, behind ": ".
  int alternativesAt = kNone;  // which detail lists alternatives, one from the next by "|": "x ou y ou z"
};

// One row per kind of finding, and per form of the kinds that have several; a finding
// of a kind without a row is shown by its code.
const std::array kFindingWords{
    FindingWords{Code::UnknownController, {}, {"controlador desconhecido", "unknown controller"}},
    FindingWords{Code::ControllerWithoutType, {}, {"controlador sem a chave type", "controller without the type key"}},
    FindingWords{Code::MissingTrigger1, {}, {"controlador sem trigger1", "controller without trigger1"}},
    FindingWords{Code::KeyWithoutEquals,
                 {},
                 {"chave seguida de um espaço e sem \"=\": o motor não lê valor nenhum",
                  "key followed by a space and no \"=\": the engine reads no value at all"}},
    FindingWords{Code::EmptyValue, {}, {"chave sem valor depois do \"=\"", "key without a value after the \"=\""}},
    FindingWords{
        Code::EmptyEnumeratedValue, {}, {"chave sem valor depois do \"=\"", "key without a value after the \"=\""}},
    FindingWords{Code::RequiredParameterMissing,
                 {},
                 {"falta um parâmetro obrigatório do controlador", "a required parameter of the controller is missing"},
                 {},
                 kNone,
                 kNone,
                 0},
    FindingWords{Code::TooFewValues,
                 {},
                 {"a chave pede ao menos três valores separados por \",\"",
                  "the key takes at least three values separated by \",\""}},
    FindingWords{Code::InvalidValue, {}, {"valor fora dos aceitos pelo motor", "a value the engine does not accept"}},
    FindingWords{Code::TextNotQuoted, {}, {"texto fora de aspas", "text outside quotes"}},
    FindingWords{Code::CommandNameNotQuoted, {}, {"nome de [Command] fora de aspas", "[Command] name outside quotes"}},
    FindingWords{
        Code::FileNotFound, {}, {"arquivo nomeado no .def não existe", "a file the .def names does not exist"}},
    FindingWords{Code::DroppedLine,
                 {},
                 {"linha sem \"=\" nem espaço dentro de um controlador: o motor a ignora",
                  "line without \"=\" or a space inside a controller: the engine ignores it"}},
    FindingWords{Code::TriggerNumberGap,
                 {},
                 {"números de trigger com um salto: o motor ignora os grupos a partir do salto: trigger%1 não existe",
                  "trigger numbers with a gap: the engine ignores the groups from the gap on: there is no trigger%1"}},
    FindingWords{Code::MisspeltStatedef,
                 {},
                 {"cabeçalho de Statedef fora da forma \"[Statedef N]\": o motor ignora o estado inteiro",
                  "Statedef header not of the form \"[Statedef N]\": the engine ignores the whole state"}},
    FindingWords{Code::StateBeforeStatedef,
                 {},
                 {"[State] antes de qualquer [Statedef]: o motor o ignora",
                  "[State] before any [Statedef]: the engine ignores it"}},
    FindingWords{Code::DuplicateStatedef,
                 {},
                 {"[Statedef] com um número já definido: vale o primeiro",
                  "[Statedef] with a number already defined: the first one counts"}},
    FindingWords{Code::DuplicateKey,
                 {},
                 {"chave repetida no bloco: vale a primeira", "key repeated in the block: the first one counts"}},
    FindingWords{Code::SemicolonInQuotes,
                 {},
                 {"\";\" dentro de um texto entre aspas: o motor corta a linha ali",
                  "\";\" inside a quoted text: the engine cuts the line there"}},
    FindingWords{Code::DroppedFrame,
                 {},
                 {"quadro com menos de cinco campos ou que não começa por um número: o motor o ignora",
                  "frame with fewer than five fields or not starting with a number: the engine ignores it"}},
    FindingWords{Code::MissingCollisionBoxes,
                 {},
                 {"menos caixas de colisão que as declaradas: as que faltam ficam vazias: %1 de %2",
                  "fewer collision boxes than declared: the missing ones stay empty: %1 of %2"}},
    FindingWords{Code::ActionWithoutFrames,
                 {},
                 {"ação sem quadros: o motor lhe dá os quadros da ação seguinte",
                  "action without frames: the engine gives it the frames of the next action"}},
    FindingWords{Code::DuplicateAction,
                 {},
                 {"ação com um número já definido: vale a primeira",
                  "action with a number already defined: the first one counts"}},
    FindingWords{
        Code::FileNameOnlyOnWindows,
        {},
        {"arquivo achado só ignorando maiúsculas ou com \"\\\": outros sistemas e ferramentas não o acham: %1 é %2",
         "file found only by ignoring letter case or with \"\\\": other systems and tools do not find it: %1 is "
         "%2"}},
    FindingWords{
        Code::NonAsciiFileNameNotFound,
        {},
        {"arquivo com letras fora do ASCII não achado: o .def pode tê-lo escrito em outra codificação que a do "
         "disco, e só um Windows com essa codificação o acha",
         "file with letters outside ASCII not found: the .def may have written it in another encoding than "
         "the disk's, and only a Windows with that encoding finds it"}},
    FindingWords{Code::AnimationFileNotFound,
                 {},
                 {"arquivo de animações nomeado no .def não existe: o personagem carrega sem as suas animações",
                  "the animation file the .def names does not exist: the character loads without its animations"}},
    FindingWords{Code::SoundFileNotFound,
                 {},
                 {"arquivo de sons nomeado no .def não existe: o personagem carrega sem sons",
                  "the sound file the .def names does not exist: the character loads without sounds"}},
    FindingWords{
        Code::FileNotLoaded,
        {},
        {"não carregado: nenhum .def do personagem o nomeia", "not loaded: no .def of the character names it"}},

    FindingWords{UnbalancedParentheses,
                 MessageForm::ClosingWithoutOpening,
                 {"parênteses desbalanceados: ')' sem '(' antes", "unbalanced parentheses: ')' without '(' before it"}},
    FindingWords{UnbalancedParentheses,
                 MessageForm::MissingClosing,
                 {"parênteses desbalanceados: falta ')'", "unbalanced parentheses: ')' is missing"}},
    FindingWords{UnknownTrigger, {}, {"trigger desconhecido: %1", "unknown trigger: %1"}},
    FindingWords{UnknownRedirection, {}, {"redirecionamento desconhecido: %1", "unknown redirection: %1"}},
    FindingWords{MissingRedirectionComma,
                 {},
                 {"falta a vírgula entre o redirecionamento %1 e o trigger que ele lê",
                  "the comma is missing between the redirection %1 and the trigger it reads"}},
    FindingWords{MissingEquals,
                 {},
                 {"falta '=' ou '!=' depois de %1: o motor só lê esse trigger comparado",
                  "'=' or '!=' is missing after %1: the engine reads that trigger only compared"}},
    FindingWords{
        SkippedTokens,
        {},
        {"o motor ignora o que vem entre %1 e o '=': %2", "the engine ignores what comes between %1 and the '=': %2"}},
    FindingWords{MissingTimeModRemainder,
                 {},
                 {"TimeMod = %1 sem o resto: escreva TimeMod = divisor, resto",
                  "TimeMod = %1 without the remainder: write TimeMod = divisor, remainder"}},
    FindingWords{MissingOperator, {}, {"falta um operador antes de %1", "an operator is missing before %1"}},
    FindingWords{DroppedNumber,
                 {},
                 {"o motor ignora o número %1, escrito logo depois de um valor sem operador entre eles",
                  "the engine ignores the number %1, written right after a value with no operator between them"}},
    FindingWords{IncompleteExpression,
                 {},
                 {"expressão incompleta: falta um valor depois de '%1'",
                  "incomplete expression: a value is missing after '%1'"}},
    FindingWords{IncompleteInterval,
                 MessageForm::MissingLimitComma,
                 {"intervalo incompleto: falta a vírgula entre os dois limites",
                  "incomplete interval: the comma between the two limits is missing"}},
    FindingWords{IncompleteInterval,
                 MessageForm::MissingLimitEnd,
                 {"intervalo incompleto: falta ']' ou ')' depois do segundo limite",
                  "incomplete interval: ']' or ')' is missing after the second limit"}},
    FindingWords{MissingArgumentList,
                 {},
                 {"falta '(' depois de %1: ele pede argumentos entre parênteses",
                  "'(' is missing after %1: it takes arguments in parentheses"}},
    FindingWords{WrongArgumentCount,
                 {},
                 {"%1 pede %2 argumento", "%1 takes %2 argument"},
                 {"%1 pede %2 argumentos", "%1 takes %2 arguments"},
                 1},
    FindingWords{MissingComponent, {}, {"%1 pede um componente: %2", "%1 takes a component: %2"}, {}, kNone, 1},
    FindingWords{AnimElemZero,
                 {},
                 {"AnimElem = 0: os elementos contam a partir de 1", "AnimElem = 0: the elements count from 1"}},
    FindingWords{AnimElemNegative,
                 {},
                 {"AnimElem com número negativo: os elementos contam a partir de 1",
                  "AnimElem with a negative number: the elements count from 1"}},
    FindingWords{TimeModZero,
                 {},
                 {"TimeMod = 0: o divisor tem de ser maior que 0", "TimeMod = 0: the divisor must be greater than 0"}},
    FindingWords{NotAnInteger, {}, {"%1 não é um número inteiro", "%1 is not an integer"}},
    FindingWords{InvalidStateLetter,
                 {},
                 {"%1 = %2: o motor lê só a primeira letra, que tem de ser %3",
                  "%1 = %2: the engine reads only the first letter, which must be %3"},
                 {},
                 kNone,
                 2},
    FindingWords{InvalidTeamMode,
                 {},
                 {"TeamMode = %1: os modos são single, simul, turns e tag",
                  "TeamMode = %1: the modes are single, simul, turns and tag"}},
    FindingWords{
        UnquotedText, {}, {"%1 compara um texto, que vai entre aspas", "%1 compares a text, which goes in quotes"}},
    FindingWords{UnclosedText, {}, {"texto sem as aspas de fechamento: %1", "text without its closing quotes: %1"}},
    FindingWords{UnknownCommand,
                 {},
                 {"comando inexistente: \"%1\" (nem do personagem nem dos comandos comuns do motor)",
                  "no such command: \"%1\" (neither the character's nor one of the engine's common commands)"}},
    FindingWords{CommandLetterCase,
                 {},
                 {"comando inexistente: \"%1\"; o motor distingue maiúsculas de minúsculas e o comando se chama \"%2\"",
                  "no such command: \"%1\"; the engine tells capitals from small letters, and the command is called "
                  "\"%2\""}},
    FindingWords{UnknownNameArgument, {}, {"%1 não conhece o nome %2", "%1 does not know the name %2"}},
    FindingWords{InvalidNameArgument, {}, {"%1 não conhece o nome %2", "%1 does not know the name %2"}},
    FindingWords{InvalidCollisionBoxType,
                 {},
                 {"tipo de caixa de colisão desconhecido: %1 (use clsn1, clsn2 ou size)",
                  "unknown collision box type: %1 (use clsn1, clsn2 or size)"}},
    FindingWords{UnknownConstant,
                 {},
                 {"Const(%1) não é uma constante do motor nem do personagem: o motor lê 0",
                  "Const(%1) is a constant of neither the engine nor the character: the engine reads 0"}},
    FindingWords{TooManyValues,
                 {},
                 {"valores demais: a chave aceita %1 valor", "too many values: the key takes %1 value"},
                 {"valores demais: a chave aceita %1 valores", "too many values: the key takes %1 values"},
                 0},
    FindingWords{TrailingComma,
                 {},
                 {"vírgula sobrando depois do último valor: a chave aceita %1 valor",
                  "a comma left over after the last value: the key takes %1 value"},
                 {"vírgula sobrando depois do último valor: a chave aceita %1 valores",
                  "a comma left over after the last value: the key takes %1 values"},
                 0},
    FindingWords{InvalidNumber,
                 {},
                 {"número mal escrito: %1 (o expoente só vale depois de um ponto, como 1.0e3)",
                  "badly written number: %1 (an exponent counts only after a point, as in 1.0e3)"}},
};

// Kind and form must both match. UnbalancedParentheses has rows only for ClosingWithoutOpening and
// MissingClosing, so the same kind with another form finds nothing. A new form therefore needs a
// row of its own, or its findings are shown as bare codes.
const FindingWords* WordsOf(const check::FindingKind& kind, MessageForm form) {
  // The search takes the first match, so a second row with the same kind and form would never be
  // used.
  const auto row = std::find_if(kFindingWords.begin(), kFindingWords.end(),
                                [&](const FindingWords& words) { return words.kind == kind && words.form == form; });
  // The pointer leads into the constant table, so it stays valid after the return and the caller
  // has nothing to free. Null means that no row matched, and the caller must test for it.
  return row == kFindingWords.end() ? nullptr : &*row;
}

// Reads the leading digits of a detail: "3" gives 3. Empty text, text that does not start with a
// digit and a number too large for the type all give 0, which then selects the plural wording.
std::size_t CountIn(std::string_view detail) {
  std::size_t count = 0;
  // On failure from_chars leaves its target untouched, so the 0 set above is the fallback and the
  // returned error code can be dropped.
  std::from_chars(detail.data(), detail.data() + detail.size(), count);
  return count;
}

// How many details a message has a mark for: its highest "%N".
std::size_t MarksIn(std::string_view message) {
  // Stays 0 for a message without marks, which makes the caller append the whole list of details.
  std::size_t marks = 0;
  // Searching on from the next character visits each "%" once. The marks may stand in any order,
  // since the highest is kept: "%1 of %2" gives 2.
  for (std::size_t at = message.find('%'); at != std::string_view::npos; at = message.find('%', at + 1)) {
    // The size test comes first so that a "%" at the very end is not read past. Only one digit is
    // looked at, so "%12" counts as mark 1 and a message can address nine details at most.
    if (at + 1 < message.size() && message[at + 1] >= '1' && message[at + 1] <= '9') {
      marks = std::max<std::size_t>(marks, message[at + 1] - '0');
    }
  }
  // This is the highest mark, not how many there are: a text with "%2" but no "%1" gives 2, and
  // its first detail would appear nowhere.
  return marks;
}

// Splits at "|" and keeps empty items. "S|C" gives "S" and "C", "S|" gives "S" and an empty item,
// and an empty list gives one empty item, so the result has at least one element.
std::vector<std::string> ItemsOf(std::string_view list) {
  std::vector<std::string> items;
  // The bound is <= and not < so that the empty item after a final "|" is still taken. With "S|",
  // at becomes 2, equal to the size, and one more pass runs.
  for (std::size_t at = 0; at <= list.size();) {
    // find gives npos when no "|" is left, and the clamp turns that into the end of the text.
    // Without it, end + 1 would wrap to 0 and the loop would start over for ever.
    const std::size_t end = std::min(list.find('|', at), list.size());
    items.emplace_back(list.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

// Serves both kinds of list: Listed gets it for the choices, and ListOfAlternatives puts it
// between the items.
constexpr Phrase kOr{"ou", "or"};

// "x|y|z" as "x ou y ou z" ("x or y or z").
std::string ListOfAlternatives(Language language, std::string_view alternatives) {
  std::string text;
  for (const std::string& item : ItemsOf(alternatives)) {
    // Empty text marks the first item, which gets no "or" before it. From then on the word goes
    // before each item, so "x|y|z" becomes "x or y or z" with no commas.
    if (!text.empty()) text += " " + std::string(kOr.In(language)) + " ";
    text += item;
  }
  return text;
}

}  // namespace

std::string FindingMessage(Language language, const check::Finding& finding) {
  const FindingWords* words = WordsOf(finding.kind, finding.form);
  // Without a row the code is the whole message: neither the details nor the count of similar
  // findings is added.
  if (words == nullptr) return finding.code;
  // A copy, because the finding is const and the list details are rewritten below before they are
  // put into the text.
  std::vector<std::string> details = finding.details;
  // The index comes from the table and the details from the finding, so it is checked against the
  // actual size before use. For the details "StateType", "U" and "S|C|A|L", index 2 is rewritten
  // in English as "S, C, A or L", and the marks then take all three details.
  if (words->choicesAt != kNone && static_cast<std::size_t>(words->choicesAt) < details.size()) {
    details[words->choicesAt] = Listed(language, ItemsOf(details[words->choicesAt]), kOr);
  }
  if (words->alternativesAt != kNone && static_cast<std::size_t>(words->alternativesAt) < details.size()) {
    details[words->alternativesAt] = ListOfAlternatives(language, details[words->alternativesAt]);
  }
  // Kept as a named local because message, bound below, may refer into it and is used until the
  // details have been appended.
  const CountPhrase forms{words->one, words->many};
  // If the finding lacks the detail that should hold the count, the singular text is used and
  // nothing is read out of range.
  const bool counted = words->countAt != kNone && static_cast<std::size_t>(words->countAt) < details.size();
  // CountIn reads the detail after the list rewriting above. That does no harm because no row
  // marks a detail as both a count and a list. For TooManyValues, "1" keeps "%1 value" and "2"
  // takes "%1 values".
  const Phrase& message = counted ? FormFor(CountIn(details[words->countAt]), forms) : words->one;
  std::string text = Say(language, message, details);
  // Starts at the first detail beyond the highest mark. UnknownController has no marks, so the
  // detail "ChangeStat" gives "unknown controller: ChangeStat", while a text with "%1" and "%2"
  // appends only from the third detail on. The marks are counted in the phrase and not in the
  // filled text, so a "%1" inside a detail changes nothing.
  for (std::size_t next = MarksIn(message.In(language)); next < details.size(); ++next) text += ": " + details[next];
  // Goes after the appended details so that it closes the message. It has its own Say call because
  // its "%1" is this number and not the finding's first detail.
  if (finding.moreInFile > 0) {
    text += Say(language, Phrase{" (e mais %1 como este neste arquivo)", " (and %1 more like it in this file)"},
                {std::to_string(finding.moreInFile)});
  }
  return text;
}

}  // namespace quindral::words
