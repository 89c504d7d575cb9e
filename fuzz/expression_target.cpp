// The fuzz body of the expression check: any bytes as the value of a key.
#include <algorithm>
#include <string>

#include "check/expression_check.hpp"
#include "check/expression_faults.hpp"
#include "fuzz_targets.hpp"

namespace quindral::fuzz {
namespace {

using check::ExpressionFault;
using check::Severity;

// At most one error, after every warning, each fault with a code of the fault table.
Finding CheckFaults(const std::vector<ExpressionFault>& faults) {
  const auto rows = check::ExpressionFaultRows();
  for (std::size_t k = 0; k < faults.size(); ++k) {
    const ExpressionFault& fault = faults[k];
    if (fault.severity == Severity::Error && k + 1 != faults.size()) return "an error is followed by another fault";
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const check::ExpressionFaultRow& r) {
      return r.code == fault.code && r.severity == fault.severity;
    });
    if (row == rows.end()) return "the fault " + fault.code + " is not a row of the fault table";
    if (row->kind != fault.kind) return "the fault " + fault.code + " has another kind than its row";
  }
  return {};
}

}  // namespace

Finding CheckExpressionParse(std::string_view input) {
  const check::CommandNames commands{"holdfwd", "QCF_x"};
  const check::ConstantNames constants{"mychar.stateno"};
  const check::ExpressionUse uses[] = {
      {},
      {.maxValues = 3, .commands = &commands, .constants = &constants},
      {.maxValues = 2, .effectPrefix = true},
  };
  for (const check::ExpressionUse& use : uses) {
    if (Finding finding = CheckFaults(check::CheckExpression(input, use)); !finding.empty()) return finding;
  }
  return {};
}

}  // namespace quindral::fuzz
