/*
 * Holds the table that gives each kind of finding its code, severity and engine text, and gathers
 * the findings of one file. Each Add first asks Keeps, which counts the finding and says whether
 * there is still room for it. MoveTo comes last: it orders what was kept by line, notes how many
 * were left out, and empties the list and the counts, so the object can be filled again for the
 * same file.
 */
#include "check/finding_codes.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// Each Code needs a row here, since TextOf looks it up without a fallback. The number of "{}" in a
// row should match the engine arguments its callers pass.
constexpr std::array kCodeTexts{
    CodeText{Code::UnknownController, E, "controlador-desconhecido", "Invalid state controller: {}"},
    CodeText{Code::ControllerWithoutType, E, "controlador-sem-tipo", "type parameter not specified"},
    CodeText{Code::MissingTrigger1, E, "trigger1-ausente", "Missing trigger1"},
    CodeText{Code::KeyWithoutEquals, E, "chave-sem-igual", "{}: Nothing assigned"},
    CodeText{Code::EmptyValue, E, "valor-vazio", "{}: Nothing assigned"},
    CodeText{Code::EmptyEnumeratedValue, E, "valor-nao-especificado", "{}: Value not specified"},
    CodeText{Code::RequiredParameterMissing, E, "parametro-obrigatorio-ausente", "{} not specified"},
    CodeText{Code::TooFewValues, E, "valores-insuficientes", "{} - not enough arguments"},
    CodeText{Code::InvalidValue, E, "valor-invalido", "{}: Invalid value: {}"},
    CodeText{Code::TextNotQuoted, E, "texto-sem-aspas", "{}: Not enclosed in \""},
    CodeText{Code::CommandNameNotQuoted, E, "nome-de-comando-sem-aspas", "name: Not enclosed in \""},
    CodeText{Code::FileNotFound, E, "arquivo-inexistente", ""},
    CodeText{Code::DroppedLine, W, "linha-ignorada", ""},
    CodeText{Code::TriggerNumberGap, W, "trigger-sem-numero-seguido", ""},
    CodeText{Code::MisspeltStatedef, W, "statedef-mal-escrito", ""},
    CodeText{Code::StateBeforeStatedef, W, "state-antes-de-statedef", ""},
    CodeText{Code::DuplicateStatedef, W, "statedef-repetido", ""},
    CodeText{Code::DuplicateKey, W, "chave-repetida", ""},
    CodeText{Code::SemicolonInQuotes, W, "ponto-e-virgula-entre-aspas", ""},
    CodeText{Code::DroppedFrame, W, "quadro-ignorado", ""},
    CodeText{Code::MissingCollisionBoxes, W, "caixas-de-colisao-faltando", ""},
    CodeText{Code::ActionWithoutFrames, W, "acao-sem-quadros", ""},
    CodeText{Code::DuplicateAction, W, "acao-repetida", ""},
    CodeText{Code::FileNameOnlyOnWindows, W, "nome-de-arquivo-so-no-windows", ""},
    CodeText{Code::NonAsciiFileNameNotFound, W, "nome-de-arquivo-nao-ascii", ""},
    CodeText{Code::AnimationFileNotFound, W, "animacao-inexistente", ""},
    CodeText{Code::SoundFileNotFound, W, "som-inexistente", ""},
    CodeText{Code::FileNotLoaded, W, "arquivo-nao-carregado", ""},
};

}  // namespace

std::span<const CodeText> CodeTexts() { return kCodeTexts; }

// Precondition: `code` has a row. The search result is dereferenced without a test for the end.
const CodeText& TextOf(Code code) {
  return *std::find_if(kCodeTexts.begin(), kCodeTexts.end(), [code](const CodeText& t) { return t.code == code; });
}

// Counts even what it refuses, because MoveTo needs the full total. The 1000th finding of a code
// is kept; the 1001st is only counted.
bool FileFindings::Keeps(std::string_view code) {
  auto counted = counts_.find(code);
  if (counted == counts_.end()) counted = counts_.emplace(std::string(code), 0).first;
  return ++counted->second <= kKeptPerCode;
}

// Wraps a detail that is not empty in a list of one and passes it to the overload below, which
// does the counting.
void FileFindings::Add(Code code, std::size_t line, std::string_view detail,
                       std::initializer_list<std::string_view> engineArguments) {
  Add(code, line, detail.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(detail)},
      engineArguments);
}

void FileFindings::Add(Code code, std::size_t line, std::vector<std::string> details,
                       std::initializer_list<std::string_view> engineArguments) {
  const CodeText& text = TextOf(code);
  // Tested before the Finding is built, so one over the limit adds nothing to findings_.
  if (!Keeps(text.name)) return;
  Finding finding{file_, line, text.severity, std::string(text.name), code, MessageForm::Plain, std::move(details)};
  if (!text.engine.empty()) finding.engine = text::FillHoles(text.engine, engineArguments);
  findings_.push_back(std::move(finding));
}

// The fault brings its own severity, code and engine text, so the table is not consulted, but the
// limit per code is the same.
void FileFindings::Add(const ExpressionFault& fault, std::size_t line) {
  if (!Keeps(fault.code)) return;
  findings_.push_back(
      {file_, line, fault.severity, fault.code, fault.kind, fault.form, fault.details, 0, fault.engine});
}

void FileFindings::MoveTo(std::vector<Finding>& out) {
  // The sort must come before the marking below, so that "last" means last by line. It is stable
  // to keep the order found within a line.
  std::stable_sort(findings_.begin(), findings_.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const auto& counted : counts_) {
    if (counted.second <= kKeptPerCode) continue;
    // The backward search succeeds because a code over the limit has 1000 findings kept. With 1003
    // counted, the last of them gets moreInFile = 3.
    const auto last =
        std::find_if(findings_.rbegin(), findings_.rend(), [&](const Finding& f) { return f.code == counted.first; });
    last->moreInFile = counted.second - kKeptPerCode;
  }
  counts_.clear();
  std::move(findings_.begin(), findings_.end(), std::back_inserter(out));
  findings_.clear();
}

}  // namespace quindral::check
