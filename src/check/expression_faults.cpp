/*
 * Maps each ExpressionFaultKind to its severity, stable code and engine text, and builds
 * ExpressionFault values from that table. MakeExpressionFault looks a row up by the numeric value
 * of the kind, fills the engine text and copies the details; its second overload only changes the
 * form of such a fault. ExpressionFaultRows exposes the same table for reading.
 */
#include "check/expression_faults.hpp"

#include <array>
#include <string>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

using enum ExpressionFaultKind;
using enum Severity;

// The rows must stand in the order of the enumerators of ExpressionFaultKind, counted from 0,
// because the lookup uses the kind as an index and does not compare the kind field. Some kinds
// share an engine text, as TooManyValues and TrailingComma do, so only the kind and the code tell
// them apart.
constexpr std::array kRows{
    ExpressionFaultRow{UnbalancedParentheses, Error, "parenteses-desbalanceados", ""},
    ExpressionFaultRow{UnknownTrigger, Error, "trigger-desconhecido", "Invalid data: {}"},
    ExpressionFaultRow{UnknownRedirection, Error, "redirecionamento-desconhecido", "Invalid data: {}"},
    ExpressionFaultRow{MissingRedirectionComma, Error, "virgula-faltando", "Missing ','"},
    ExpressionFaultRow{MissingEquals, Error, "igual-faltando", "Missing '=' or '!='"},
    ExpressionFaultRow{SkippedTokens, Warning, "texto-ignorado-antes-do-igual", ""},
    ExpressionFaultRow{MissingTimeModRemainder, Error, "comparacao-faltando", "No comparison operator"},
    ExpressionFaultRow{MissingOperator, Error, "operador-faltando", "No comparison operator"},
    ExpressionFaultRow{DroppedNumber, Warning, "numero-ignorado", ""},
    ExpressionFaultRow{IncompleteExpression, Error, "expressao-incompleta", ""},
    ExpressionFaultRow{IncompleteInterval, Error, "intervalo-incompleto", ""},
    ExpressionFaultRow{MissingArgumentList, Error, "argumento-faltando", "Missing '(' after {}"},
    ExpressionFaultRow{WrongArgumentCount, Error, "argumentos-em-numero-errado", ""},
    ExpressionFaultRow{MissingComponent, Error, "componente-faltando", ""},
    ExpressionFaultRow{AnimElemZero, Error, "animelem-zero", "animelem must be greater than 0"},
    ExpressionFaultRow{AnimElemNegative, Error, "animelem-negativo", "'-' should not be used"},
    ExpressionFaultRow{TimeModZero, Error, "timemod-zero", "timemod must be greater than 0"},
    ExpressionFaultRow{NotAnInteger, Error, "numero-nao-inteiro", "{} is not an integer"},
    ExpressionFaultRow{InvalidStateLetter, Error, "valor-invalido", ""},
    ExpressionFaultRow{InvalidTeamMode, Error, "teammode-invalido", "Invalid value: {}"},
    ExpressionFaultRow{UnquotedText, Error, "texto-sem-aspas", "Not enclosed in \""},
    ExpressionFaultRow{UnclosedText, Error, "texto-sem-fim", ""},
    ExpressionFaultRow{UnknownCommand, Error, "comando-inexistente", "Command doesn't exist: {}"},
    ExpressionFaultRow{CommandLetterCase, Error, "comando-com-outra-caixa", "Command doesn't exist: {}"},
    ExpressionFaultRow{UnknownNameArgument, Error, "nome-desconhecido", "Invalid data: {}"},
    ExpressionFaultRow{InvalidNameArgument, Error, "argumento-invalido", "Invalid argument: %s{}"},
    ExpressionFaultRow{InvalidCollisionBoxType, Error, "tipo-de-caixa-invalido", "Invalid collision box type"},
    ExpressionFaultRow{UnknownConstant, Warning, "const-desconhecida", ""},
    ExpressionFaultRow{TooManyValues, Error, "valores-demais", "Invalid data: ,"},
    ExpressionFaultRow{TrailingComma, Error, "virgula-sobrando", "Invalid data: ,"},
    ExpressionFaultRow{InvalidNumber, Error, "numero-invalido", ""},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const ExpressionFaultRow> ExpressionFaultRows() { return kRows; }

// The details are copied into strings because the parser passes views into the expression, which
// the fault may outlive. The two lists are separate since their spelling can differ: for Var
// without its parenthesis, ParseArguments gives Var as the detail and var for the engine text,
// making "Missing '(' after var".
ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, std::initializer_list<std::string_view> details,
                                    std::initializer_list<std::string_view> engineDetails) {
  const ExpressionFaultRow& row = kRows[static_cast<std::size_t>(kind)];
  return {row.severity,
          std::string(row.code),
          kind,
          MessageForm::Plain,
          std::vector<std::string>(details.begin(), details.end()),
          text::FillHoles(row.engine, engineDetails)};
}

// The details stay empty, so this suits forms that name nothing, such as MissingClosing.
ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, MessageForm form) {
  ExpressionFault fault = MakeExpressionFault(kind, {});
  fault.form = form;
  return fault;
}

}  // namespace quindral::check
