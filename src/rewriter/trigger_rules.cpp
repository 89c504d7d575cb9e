#include "rewriter/trigger_rules.hpp"

#include <array>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/replacement_rule.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

constexpr text::Needle kSelfAnimExist("SelfAnimExist", CaseMode::NoCase);
constexpr text::Needle kAnimExist("AnimExist", CaseMode::NoCase);

// Old comparison forms become calls; each replaces the first occurrence.
constexpr RuleTable kSelfAnimExistForms{std::array{
    ReplacementRule{"SelfAnimExist=", "SelfAnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"SelfAnimExist =", "SelfAnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"SelfAnimExist!=", "!SelfAnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"SelfAnimExist !=", "!SelfAnimExist", Count::First, CaseMode::NoCase},
}};
constexpr RuleTable kAnimExistForms{std::array{
    ReplacementRule{"AnimExist=", "AnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"AnimExist =", "AnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"AnimExist!=", "!AnimExist", Count::First, CaseMode::NoCase},
    ReplacementRule{"AnimExist !=", "!AnimExist", Count::First, CaseMode::NoCase},
}};

// A blank on each side of the operator after "=Command", then one spelling for
// the forms that follow a comma (the separator step has removed the blank
// after every comma).
constexpr RuleTable kCommandSpacing{std::array{
    ReplacementRule{"=Command=", "= Command =", Count::All, CaseMode::NoCase},
    ReplacementRule{"= Command=", "= Command =", Count::All, CaseMode::NoCase},
    ReplacementRule{"=Command =", "= Command =", Count::All, CaseMode::NoCase},
    ReplacementRule{"=Command!=", "= Command !=", Count::All, CaseMode::NoCase},
    ReplacementRule{"= Command!=", "= Command !=", Count::All, CaseMode::NoCase},
    ReplacementRule{"=Command !=", "= Command !=", Count::All, CaseMode::NoCase},
    ReplacementRule{",Command=", ",Command =", Count::All, CaseMode::NoCase},
    ReplacementRule{",Command =", ",Command =", Count::All, CaseMode::NoCase},  // letter case only
    ReplacementRule{",Command!=", ",Command !=", Count::All, CaseMode::NoCase},
    ReplacementRule{",Command !=", ",Command !=", Count::All, CaseMode::NoCase},  // letter case only
}};

// The comparison forms whose argument is quoted, the first one present winning.
constexpr std::array kCommandQuotedForms{
    text::Needle("= Command =", CaseMode::NoCase),
    text::Needle("= Command !=", CaseMode::NoCase),
    text::Needle(",Command =", CaseMode::NoCase),
    text::Needle(",Command !=", CaseMode::NoCase),
};

}  // namespace

void SelfAnimExistRule(std::string& line) {
  ApplyRules(line, kSelfAnimExistForms);
  ParenthesizeArgument(line, kSelfAnimExist);
}

void AnimExistRule(std::string& line) {
  ApplyRules(line, kAnimExistForms);
  ParenthesizeArgument(line, kAnimExist);
}

void CommandRule(std::string& line) {
  ApplyRules(line, kCommandSpacing);
  QuoteArgumentOfFirstForm(line, kCommandQuotedForms);
  FixQuoteSpacing(line);
}

}  // namespace quindral::rewriter
