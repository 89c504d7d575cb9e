#include "rewriter/label_renames.hpp"

#include <array>

#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

constexpr RuleTable kLabelRenames{std::array{
    ReplacementRule{"Position X", "Pos X", Count::All, CaseMode::NoCase},
    ReplacementRule{"Position Y", "Pos Y", Count::All, CaseMode::NoCase},
    ReplacementRule{"Velocity X", "Vel X", Count::All, CaseMode::NoCase},
    ReplacementRule{"Velocity Y", "Vel Y", Count::All, CaseMode::NoCase},
}};

}  // namespace

void RenameLabels(std::string& line) { ApplyRules(line, kLabelRenames); }

void RenameLabels(std::string& line, const text::CharacterSet& held) {
  text::CharacterSet bytes = held;
  ApplyRules(line, kLabelRenames, bytes);
}

}  // namespace quindral::rewriter
