#include "check/expression_check.hpp"

namespace quindral::check {

std::vector<ExpressionFault> CheckExpression(std::string_view, const ExpressionUse&) { return {}; }

}  // namespace quindral::check
