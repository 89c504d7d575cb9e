#include "rewriter/keyword_chain.hpp"

#include "rewriter/argument_helpers.hpp"
#include "rewriter/component_rules.hpp"
#include "rewriter/label_renames.hpp"
#include "rewriter/trigger_rules.hpp"
#include "rewriter/whole_value_rules.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// Earlier rows win: "SelfAnimExist" must come before "AnimExist", which it contains.
constexpr std::array<ChainRow, 23> kKeywordChain{{
    {{"velset"}, VelsetRule},
    {{"palfx.add"}, PalFxAddRule},
    {{"AnimElem"}, AnimElemRule},
    {{"ground.slidetime"}, GroundSlideTimeRule},
    {{"ground.hittime"}, GroundHitTimeRule},
    {{"var"}, [](std::string& line) { ParenthesizeArgument(line, "var"); }},
    {{"numprojid"}, [](std::string& line) { ParenthesizeArgument(line, "numprojid"); }},
    {{"helper"}, [](std::string& line) { ParenthesizeArgument(line, "helper"); }},
    {{"numexplod"}, [](std::string& line) { ParenthesizeArgument(line, "numexplod"); }},
    {{"projhit"}, [](std::string& line) { ParenthesizeArgument(line, "projhit"); }},
    {{"projcontact"}, [](std::string& line) { ParenthesizeArgument(line, "projcontact"); }},
    {{"projguarded"}, [](std::string& line) { ParenthesizeArgument(line, "projguarded"); }},
    {{"SelfAnimExist"}, SelfAnimExistRule},
    {{"AnimExist"}, AnimExistRule},
    {{"Command"}, CommandRule},
    {{"sparkno"}, SparkNoRule},
    {{"ground.velocity"}, GroundVelocityRule},
    {{"guard.velocity"}, GuardVelocityRule},
    {{"projedgebound"}, ProjEdgeBoundRule},
    {{"projmisstime =", "projmisstime="}, ProjMissTimeRule},
    {{"TimeGap ="}, TimeGapRule},
    {{"pausetime=", "pausetime ="}, PauseTimeRule},
    {{}, RenameLabels},
}};

bool Passes(const ChainRow& row, std::string_view line, const text::CharacterSet& held) {
  bool hasTest = false;
  for (std::size_t k = 0; k < row.tests.size(); ++k) {
    if (row.tests[k].empty()) continue;
    hasTest = true;
    if (held.MayContain(row.needs[k]) && text::ContainsNoCase(line, row.tests[k])) return true;
  }
  return !hasTest;
}

}  // namespace

std::span<const ChainRow> KeywordChainRows() { return kKeywordChain; }

void RunKeywordChain(std::string& line) { RunKeywordChain(line, text::CharacterSet(line)); }

void RunKeywordChain(std::string& line, const text::CharacterSet& held) {
  for (const ChainRow& row : kKeywordChain) {
    if (Passes(row, line, held)) {
      row.branch(line);
      return;
    }
  }
}

}  // namespace quindral::rewriter
