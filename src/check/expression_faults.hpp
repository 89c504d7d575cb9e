// The faults an expression can hold: one row each, with its stable code, its
// severity and the engine's own text where it has one (their words are in src/words).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "check/expression_check.hpp"
#include "check/finding_kinds.hpp"

namespace quindral::check {

struct ExpressionFaultRow {
  ExpressionFaultKind kind;
  Severity severity;
  std::string_view code;
  std::string_view engine;  // the same for the engine's details; empty when the engine has no text of its own
};

std::span<const ExpressionFaultRow> ExpressionFaultRows();

// The fault of `kind`, with the `details` its message names and `engineDetails` put into its engine text.
ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, std::initializer_list<std::string_view> details,
                                    std::initializer_list<std::string_view> engineDetails = {});
// The same, in one of the kind's other forms.
ExpressionFault MakeExpressionFault(ExpressionFaultKind kind, MessageForm form);

}  // namespace quindral::check
