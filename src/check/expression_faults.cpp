#include "check/expression_faults.hpp"

#include <array>
#include <string>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

using enum ExpressionFaultKind;
using enum Severity;

constexpr std::array kRows{
    ExpressionFaultRow{UnbalancedParentheses, Error, "parenteses-desbalanceados",
                       "parênteses desbalanceados: {}", ""},
    ExpressionFaultRow{UnknownTrigger, Error, "trigger-desconhecido", "trigger desconhecido: {}", "Invalid data: {}"},
    ExpressionFaultRow{UnknownRedirection, Error, "redirecionamento-desconhecido",
                       "redirecionamento desconhecido: {}", "Invalid data: {}"},
    ExpressionFaultRow{MissingRedirectionComma, Error, "virgula-faltando",
                       "falta a vírgula entre o redirecionamento {} e o trigger que ele lê", "Missing ','"},
    ExpressionFaultRow{MissingEquals, Error, "igual-faltando",
                       "falta '=' ou '!=' depois de {}: o motor só lê esse trigger comparado", "Missing '=' or '!='"},
    ExpressionFaultRow{SkippedTokens, Warning, "texto-ignorado-antes-do-igual",
                       "o motor ignora o que vem entre {} e o '=': {}", ""},
    ExpressionFaultRow{MissingTimeModRemainder, Error, "comparacao-faltando",
                       "TimeMod = {} sem o resto: escreva TimeMod = divisor, resto", "No comparison operator"},
    ExpressionFaultRow{MissingOperator, Error, "operador-faltando",
                       "falta um operador antes de {}", "No comparison operator"},
    ExpressionFaultRow{DroppedNumber, Warning, "numero-ignorado",
                       "o motor ignora o número {}, escrito logo depois de um valor sem operador entre eles", ""},
    ExpressionFaultRow{IncompleteExpression, Error, "expressao-incompleta",
                       "expressão incompleta: falta um valor depois de '{}'", ""},
    ExpressionFaultRow{IncompleteInterval, Error, "intervalo-incompleto",
                       "intervalo incompleto: {}", ""},
    ExpressionFaultRow{MissingArgumentList, Error, "argumento-faltando", "falta '(' depois de {}: ele pede argumentos entre parênteses",
                       "Missing '(' after {}"},
    ExpressionFaultRow{WrongArgumentCount, Error, "argumentos-em-numero-errado", "{} pede {} argumento(s)", ""},
    ExpressionFaultRow{MissingComponent, Error, "componente-faltando", "{} pede um componente: {}", ""},
    ExpressionFaultRow{AnimElemZero, Error, "animelem-zero", "AnimElem = 0: os elementos contam a partir de 1",
                       "animelem must be greater than 0"},
    ExpressionFaultRow{AnimElemNegative, Error, "animelem-negativo", "AnimElem com número negativo: os elementos contam a partir de 1",
                       "'-' should not be used"},
    ExpressionFaultRow{TimeModZero, Error, "timemod-zero", "TimeMod = 0: o divisor tem de ser maior que 0",
                       "timemod must be greater than 0"},
    ExpressionFaultRow{NotAnInteger, Error, "numero-nao-inteiro", "{} não é um número inteiro", "{} is not an integer"},
    ExpressionFaultRow{InvalidStateLetter, Error, "valor-invalido", "{} = {}: o motor lê só a primeira letra, que tem de ser {}", ""},
    ExpressionFaultRow{InvalidTeamMode, Error, "teammode-invalido",
                       "TeamMode = {}: os modos são single, simul, turns e tag", "Invalid value: {}"},
    ExpressionFaultRow{UnquotedText, Error, "texto-sem-aspas", "{} compara um texto, que vai entre aspas",
                       "Not enclosed in \""},
    ExpressionFaultRow{UnclosedText, Error, "texto-sem-fim", "texto sem as aspas de fechamento: {}", ""},
    ExpressionFaultRow{UnknownCommand, Error, "comando-inexistente", "comando inexistente: \"{}\" (nem do personagem nem dos comandos comuns do motor)",
                       "Command doesn't exist: {}"},
    ExpressionFaultRow{CommandLetterCase, Error, "comando-com-outra-caixa",
                       "comando inexistente: \"{}\"; o motor distingue maiúsculas de minúsculas e o comando se chama \"{}\"",
                       "Command doesn't exist: {}"},
    ExpressionFaultRow{UnknownNameArgument, Error, "nome-desconhecido", "{} não conhece o nome {}", "Invalid data: {}"},
    ExpressionFaultRow{InvalidNameArgument, Error, "argumento-invalido", "{} não conhece o nome {}",
                       "Invalid argument: %s{}"},
    ExpressionFaultRow{InvalidCollisionBoxType, Error, "tipo-de-caixa-invalido",
                       "tipo de caixa de colisão desconhecido: {} (use clsn1, clsn2 ou size)",
                       "Invalid collision box type"},
    ExpressionFaultRow{UnknownConstant, Warning, "const-desconhecida",
                       "Const({}) não é uma constante do motor nem do personagem: o motor lê 0", ""},
    ExpressionFaultRow{TooManyValues, Error, "valores-demais", "valores demais: a chave aceita {} valor(es)", "Invalid data: ,"},
    ExpressionFaultRow{TrailingComma, Error, "virgula-sobrando", "vírgula sobrando depois do último valor: a chave aceita {} valor(es)",
                       "Invalid data: ,"},
    ExpressionFaultRow{InvalidNumber, Error, "numero-invalido",
                       "número mal escrito: {} (o expoente só vale depois de um ponto, como 1.0e3)", ""},
};

}  // namespace

std::span<const ExpressionFaultRow> ExpressionFaultRows() { return kRows; }

ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, std::initializer_list<std::string_view> details,
                                    std::initializer_list<std::string_view> engineDetails) {
  const ExpressionFaultRow& row = kRows[static_cast<std::size_t>(kind)];
  return {row.severity, std::string(row.code), text::FillHoles(row.message, details),
          text::FillHoles(row.engine, engineDetails)};
}

}  // namespace quindral::check
