#include "check/finding_codes.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

constexpr std::array kCodeTexts{
    CodeText{Code::UnknownController, E, "controlador-desconhecido", "controlador desconhecido",
             "Invalid state controller: {}"},
    CodeText{Code::ControllerWithoutType, E, "controlador-sem-tipo", "controlador sem a chave type",
             "type parameter not specified"},
    CodeText{Code::MissingTrigger1, E, "trigger1-ausente", "controlador sem trigger1", "Missing trigger1"},
    CodeText{Code::KeyWithoutEquals, E, "chave-sem-igual",
             "chave seguida de um espaço e sem \"=\": o motor não lê valor nenhum", "{}: Nothing assigned"},
    CodeText{Code::EmptyValue, E, "valor-vazio", "chave sem valor depois do \"=\"", "{}: Nothing assigned"},
    CodeText{Code::EmptyEnumeratedValue, E, "valor-nao-especificado", "chave sem valor depois do \"=\"",
             "{}: Value not specified"},
    CodeText{Code::RequiredParameterMissing, E, "parametro-obrigatorio-ausente",
             "falta um parâmetro obrigatório do controlador", "{} not specified"},
    CodeText{Code::TooFewValues, E, "valores-insuficientes", "a chave pede ao menos três valores separados por \",\"",
             "{} - not enough arguments"},
    CodeText{Code::InvalidValue, E, "valor-invalido", "valor fora dos aceitos pelo motor",
             "{}: Invalid value: {}"},
    CodeText{Code::TextNotQuoted, E, "texto-sem-aspas", "texto fora de aspas", "{}: Not enclosed in \""},
    CodeText{Code::CommandNameNotQuoted, E, "nome-de-comando-sem-aspas", "nome de [Command] fora de aspas",
             "name: Not enclosed in \""},
    CodeText{Code::FileNotFound, E, "arquivo-inexistente", "arquivo nomeado no .def não existe", ""},
    CodeText{Code::DroppedLine, W, "linha-ignorada",
             "linha sem \"=\" nem espaço dentro de um controlador: o motor a ignora", ""},
    CodeText{Code::TriggerNumberGap, W, "trigger-sem-numero-seguido",
             "números de trigger com um salto: o motor ignora os grupos a partir do salto", ""},
    CodeText{Code::MisspeltStatedef, W, "statedef-mal-escrito",
             "cabeçalho de Statedef fora da forma \"[Statedef N]\": o motor ignora o estado inteiro", ""},
    CodeText{Code::StateBeforeStatedef, W, "state-antes-de-statedef",
             "[State] antes de qualquer [Statedef]: o motor o ignora", ""},
    CodeText{Code::DuplicateStatedef, W, "statedef-repetido",
             "[Statedef] com um número já definido: vale o primeiro", ""},
    CodeText{Code::DuplicateKey, W, "chave-repetida", "chave repetida no bloco: vale a primeira", ""},
    CodeText{Code::SemicolonInQuotes, W, "ponto-e-virgula-entre-aspas",
             "\";\" dentro de um texto entre aspas: o motor corta a linha ali", ""},
    CodeText{Code::DroppedFrame, W, "quadro-ignorado",
             "quadro com menos de cinco campos ou que não começa por um número: o motor o ignora", ""},
    CodeText{Code::MissingCollisionBoxes, W, "caixas-de-colisao-faltando",
             "menos caixas de colisão que as declaradas: as que faltam ficam vazias", ""},
    CodeText{Code::ActionWithoutFrames, W, "acao-sem-quadros",
             "ação sem quadros: o motor lhe dá os quadros da ação seguinte", ""},
    CodeText{Code::DuplicateAction, W, "acao-repetida", "ação com um número já definido: vale a primeira", ""},
    CodeText{Code::FileNameOnlyOnWindows, W, "nome-de-arquivo-so-no-windows",
             "arquivo achado só ignorando maiúsculas ou com \"\\\": outros sistemas e ferramentas não o acham", ""},
    CodeText{Code::NonAsciiFileNameNotFound, W, "nome-de-arquivo-nao-ascii",
             "arquivo com letras fora do ASCII não achado: o .def pode tê-lo escrito em outra codificação que a do "
             "disco, e só um Windows com essa codificação o acha",
             ""},
    CodeText{Code::AnimationFileNotFound, W, "animacao-inexistente",
             "arquivo de animações nomeado no .def não existe: o personagem carrega sem as suas animações", ""},
    CodeText{Code::SoundFileNotFound, W, "som-inexistente",
             "arquivo de sons nomeado no .def não existe: o personagem carrega sem sons", ""},
    CodeText{Code::FileNotLoaded, W, "arquivo-nao-carregado", "não carregado: nenhum .def do personagem o nomeia",
             ""},
};

}  // namespace

std::span<const CodeText> CodeTexts() { return kCodeTexts; }

const CodeText& TextOf(Code code) {
  return *std::find_if(kCodeTexts.begin(), kCodeTexts.end(), [code](const CodeText& t) { return t.code == code; });
}

bool FileFindings::Keeps(std::string_view code) {
  auto counted = counts_.find(code);
  if (counted == counts_.end()) counted = counts_.emplace(std::string(code), 0).first;
  return ++counted->second <= kKeptPerCode;
}

void FileFindings::Add(Code code, std::size_t line, std::string_view detail,
                       std::initializer_list<std::string_view> engineArguments) {
  const CodeText& text = TextOf(code);
  if (!Keeps(text.name)) return;
  Finding finding{file_, line, text.severity, std::string(text.name), std::string(text.message), {}};
  if (!detail.empty()) finding.message.append(": ").append(detail);
  if (!text.engine.empty()) finding.engine = text::FillHoles(text.engine, engineArguments);
  findings_.push_back(std::move(finding));
}

void FileFindings::Add(const ExpressionFault& fault, std::size_t line) {
  if (!Keeps(fault.code)) return;
  findings_.push_back({file_, line, fault.severity, fault.code, fault.message, fault.engine});
}

void FileFindings::MoveTo(std::vector<Finding>& out) {
  std::stable_sort(findings_.begin(), findings_.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const auto& counted : counts_) {
    if (counted.second <= kKeptPerCode) continue;
    const auto last = std::find_if(findings_.rbegin(), findings_.rend(),
                                   [&](const Finding& f) { return f.code == counted.first; });
    last->message += " (e mais " + std::to_string(counted.second - kKeptPerCode) + " como este neste arquivo)";
  }
  counts_.clear();
  std::move(findings_.begin(), findings_.end(), std::back_inserter(out));
  findings_.clear();
}

}  // namespace quindral::check
