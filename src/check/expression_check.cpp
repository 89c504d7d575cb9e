/*
 * Runs a fresh parser for each expression, so no state carries over between calls.
 */
#include "check/expression_check.hpp"

#include "check/expression_parser.hpp"

namespace quindral::check {

std::vector<ExpressionFault> CheckExpression(std::string_view expression, const ExpressionUse& use) {
  return ExpressionParser(expression, use).Run();
}

}  // namespace quindral::check
