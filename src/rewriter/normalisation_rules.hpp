// The find-and-replace rules of the normalisation stage, in the order they apply.
#pragma once

#include <array>

#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

// Operator spellings and renamed names (after runs of spaces have been collapsed).
inline constexpr std::array kOperatorAndNameRules{
    ReplacementRule{"=>", ">=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"=<", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= >", ">=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= <", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"< =", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"> =", ">=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"=!", "!=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= !", "!=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"MakeExplod", "Explod", text::Count::First, text::CaseMode::NoCase},
    ReplacementRule{"NumHelperid", "NumHelper", text::Count::First, text::CaseMode::NoCase},
    ReplacementRule{"NumExplodid", "NumExplod", text::Count::First, text::CaseMode::NoCase},
};

// Blanks around separators; skipped for section headers ("[State 200, 1]").
inline constexpr std::array kSeparatorRules{
    ReplacementRule{", ", ",", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{" ,", ",", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{". ", ".", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{" .", ".", text::Count::All, text::CaseMode::Exact},
};

}  // namespace quindral::rewriter
