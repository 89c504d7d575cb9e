#include "words/finding_words.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "words/plural.hpp"
#include "words/words_pair.hpp"

namespace quindral::words {
namespace {

using check::Code;
using check::ExpressionFaultKind;
using check::MessageForm;
using enum check::ExpressionFaultKind;

constexpr int kNone = -1;

// The words of one kind of finding (in one of its forms). Each "{}" takes the finding's
// next detail; a detail left over follows the message after ": ".
struct FindingWords {
  check::FindingKind kind;
  MessageForm form = MessageForm::Plain;
  Words one;              // the message
  Words many = {};        // the message when the detail at countAt is a count other than 1
  int countAt = kNone;    // which detail is the count `one` and `many` agree with
  int choicesAt = kNone;  // which detail lists choices, one from the next by "|"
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
    FindingWords{
        Code::RequiredParameterMissing,
        {},
        {"falta um parâmetro obrigatório do controlador", "a required parameter of the controller is missing"}},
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
                 {"números de trigger com um salto: o motor ignora os grupos a partir do salto: trigger{} não existe",
                  "trigger numbers with a gap: the engine ignores the groups from the gap on: there is no trigger{}"}},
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
                 {"menos caixas de colisão que as declaradas: as que faltam ficam vazias: {} de {}",
                  "fewer collision boxes than declared: the missing ones stay empty: {} of {}"}},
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
        {"arquivo achado só ignorando maiúsculas ou com \"\\\": outros sistemas e ferramentas não o acham: {} é {}",
         "file found only by ignoring letter case or with \"\\\": other systems and tools do not find it: {} is "
         "{}"}},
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
    FindingWords{UnknownTrigger, {}, {"trigger desconhecido: {}", "unknown trigger: {}"}},
    FindingWords{UnknownRedirection, {}, {"redirecionamento desconhecido: {}", "unknown redirection: {}"}},
    FindingWords{MissingRedirectionComma,
                 {},
                 {"falta a vírgula entre o redirecionamento {} e o trigger que ele lê",
                  "the comma is missing between the redirection {} and the trigger it reads"}},
    FindingWords{MissingEquals,
                 {},
                 {"falta '=' ou '!=' depois de {}: o motor só lê esse trigger comparado",
                  "'=' or '!=' is missing after {}: the engine reads that trigger only compared"}},
    FindingWords{
        SkippedTokens,
        {},
        {"o motor ignora o que vem entre {} e o '=': {}", "the engine ignores what comes between {} and the '=': {}"}},
    FindingWords{MissingTimeModRemainder,
                 {},
                 {"TimeMod = {} sem o resto: escreva TimeMod = divisor, resto",
                  "TimeMod = {} without the remainder: write TimeMod = divisor, remainder"}},
    FindingWords{MissingOperator, {}, {"falta um operador antes de {}", "an operator is missing before {}"}},
    FindingWords{DroppedNumber,
                 {},
                 {"o motor ignora o número {}, escrito logo depois de um valor sem operador entre eles",
                  "the engine ignores the number {}, written right after a value with no operator between them"}},
    FindingWords{IncompleteExpression,
                 {},
                 {"expressão incompleta: falta um valor depois de '{}'",
                  "incomplete expression: a value is missing after '{}'"}},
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
                 {"falta '(' depois de {}: ele pede argumentos entre parênteses",
                  "'(' is missing after {}: it takes arguments in parentheses"}},
    FindingWords{WrongArgumentCount,
                 {},
                 {"{} pede {} argumento", "{} takes {} argument"},
                 {"{} pede {} argumentos", "{} takes {} arguments"},
                 1},
    FindingWords{MissingComponent, {}, {"{} pede um componente: {}", "{} takes a component: {}"}, {}, kNone, 1},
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
    FindingWords{NotAnInteger, {}, {"{} não é um número inteiro", "{} is not an integer"}},
    FindingWords{InvalidStateLetter,
                 {},
                 {"{} = {}: o motor lê só a primeira letra, que tem de ser {}",
                  "{} = {}: the engine reads only the first letter, which must be {}"},
                 {},
                 kNone,
                 2},
    FindingWords{InvalidTeamMode,
                 {},
                 {"TeamMode = {}: os modos são single, simul, turns e tag",
                  "TeamMode = {}: the modes are single, simul, turns and tag"}},
    FindingWords{
        UnquotedText, {}, {"{} compara um texto, que vai entre aspas", "{} compares a text, which goes in quotes"}},
    FindingWords{UnclosedText, {}, {"texto sem as aspas de fechamento: {}", "text without its closing quotes: {}"}},
    FindingWords{UnknownCommand,
                 {},
                 {"comando inexistente: \"{}\" (nem do personagem nem dos comandos comuns do motor)",
                  "no such command: \"{}\" (neither the character's nor one of the engine's common commands)"}},
    FindingWords{CommandLetterCase,
                 {},
                 {"comando inexistente: \"{}\"; o motor distingue maiúsculas de minúsculas e o comando se chama \"{}\"",
                  "no such command: \"{}\"; the engine tells capitals from small letters, and the command is called "
                  "\"{}\""}},
    FindingWords{UnknownNameArgument, {}, {"{} não conhece o nome {}", "{} does not know the name {}"}},
    FindingWords{InvalidNameArgument, {}, {"{} não conhece o nome {}", "{} does not know the name {}"}},
    FindingWords{InvalidCollisionBoxType,
                 {},
                 {"tipo de caixa de colisão desconhecido: {} (use clsn1, clsn2 ou size)",
                  "unknown collision box type: {} (use clsn1, clsn2 or size)"}},
    FindingWords{UnknownConstant,
                 {},
                 {"Const({}) não é uma constante do motor nem do personagem: o motor lê 0",
                  "Const({}) is a constant of neither the engine nor the character: the engine reads 0"}},
    FindingWords{TooManyValues,
                 {},
                 {"valores demais: a chave aceita {} valor", "too many values: the key takes {} value"},
                 {"valores demais: a chave aceita {} valores", "too many values: the key takes {} values"},
                 0},
    FindingWords{TrailingComma,
                 {},
                 {"vírgula sobrando depois do último valor: a chave aceita {} valor",
                  "a comma left over after the last value: the key takes {} value"},
                 {"vírgula sobrando depois do último valor: a chave aceita {} valores",
                  "a comma left over after the last value: the key takes {} values"},
                 0},
    FindingWords{InvalidNumber,
                 {},
                 {"número mal escrito: {} (o expoente só vale depois de um ponto, como 1.0e3)",
                  "badly written number: {} (an exponent counts only after a point, as in 1.0e3)"}},
};

const FindingWords* WordsOf(const check::FindingKind& kind, MessageForm form) {
  const auto row = std::find_if(kFindingWords.begin(), kFindingWords.end(),
                                [&](const FindingWords& words) { return words.kind == kind && words.form == form; });
  return row == kFindingWords.end() ? nullptr : &*row;
}

std::size_t CountIn(std::string_view detail) {
  std::size_t count = 0;
  std::from_chars(detail.data(), detail.data() + detail.size(), count);
  return count;
}

// "x|y|z" as "x, y ou z" ("x, y or z").
std::string ListOfChoices(std::string_view choices, Language language) {
  std::vector<std::string_view> items;
  for (std::size_t at = 0; at <= choices.size();) {
    const std::size_t end = std::min(choices.find('|', at), choices.size());
    items.push_back(choices.substr(at, end - at));
    at = end + 1;
  }
  const std::string_view lastJoin = Words{" ou ", " or "}.In(language);
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += k + 1 == items.size() ? lastJoin : ", ";
    text += items[k];
  }
  return text;
}

}  // namespace

std::string FindingMessage(const check::Finding& finding, Language language) {
  const FindingWords* words = WordsOf(finding.kind, finding.form);
  if (words == nullptr) return finding.code;
  const std::vector<std::string>& details = finding.details;
  const bool counted = words->countAt != kNone && static_cast<std::size_t>(words->countAt) < details.size();
  const std::string_view message =
      counted ? Plural(CountIn(details[words->countAt]), words->one.In(language), words->many.In(language))
              : words->one.In(language);
  std::string text;
  std::size_t next = 0;
  for (std::size_t at = 0;;) {
    const std::size_t hole = message.find("{}", at);
    text.append(message.substr(at, hole - at));
    if (hole == std::string_view::npos) break;
    if (next < details.size()) {
      text += static_cast<int>(next) == words->choicesAt ? ListOfChoices(details[next], language) : details[next];
      ++next;
    }
    at = hole + 2;
  }
  for (; next < details.size(); ++next) text += ": " + details[next];
  if (finding.moreInFile > 0) {
    const std::string more = std::to_string(finding.moreInFile);
    text += language == Language::English ? " (and " + more + " more like it in this file)"
                                          : " (e mais " + more + " como este neste arquivo)";
  }
  return text;
}

std::string FindingText(const check::Finding& finding, Language language) {
  return finding.file + ":" + std::to_string(finding.line) + ": " + conversion::SeverityWord(finding.severity) + ": " +
         FindingMessage(finding, language) + " [" + finding.code + "]";
}

std::string FindingLine(const std::string& folder, const check::Finding& finding, Language language) {
  return folder + "/" + FindingText(finding, language);
}

std::string ConversionCheckDetails(const conversion::ConversionCheck& check, Language language) {
  std::string details = conversion::ConversionCheckText(check.result);
  if (check.introduced.empty()) return details;
  details += "\na conversão trouxe " + conversion::IntroducedText(check.introduced) + ":";
  for (const check::Finding& finding : check.introduced) details += "\n" + FindingText(finding, language);
  return details;
}

}  // namespace quindral::words
