// The find-and-replace rules of the normalisation stage, in the order they apply.
#pragma once

#include <array>

#include "rewriter/replacement_rule.hpp"

namespace quindral::rewriter {

// Operator spellings (after runs of spaces have been collapsed).
inline constexpr std::array kOperatorRules{
    ReplacementRule{"=>", ">=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"=<", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= >", ">=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= <", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"< =", "<=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"> =", ">=", text::Count::All, text::CaseMode::Exact},
};

// "=!" and "= !" spell "!=", except where the "=" assigns a parameter: an
// occurrence at the line's first "=" after a parameter name stays
// ("trigger1 = !Ctrl"). Each find text begins with that "=".
inline constexpr std::array kNotEqualsRules{
    ReplacementRule{"=!", "!=", text::Count::All, text::CaseMode::Exact},
    ReplacementRule{"= !", "!=", text::Count::All, text::CaseMode::Exact},
};

// Renamed names.
inline constexpr std::array kRenamedNameRules{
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
