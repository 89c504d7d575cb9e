// The rows of the keyword chain, in the order they are tried, and their tests
// laid out flat for the search.
#pragma once

#include <array>
#include <cstddef>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/component_rules.hpp"
#include "rewriter/keyword_chain.hpp"
#include "rewriter/label_renames.hpp"
#include "rewriter/trigger_rules.hpp"
#include "rewriter/whole_value_rules.hpp"
#include "text/needle.hpp"

namespace quindral::rewriter {

// Earlier rows win: "SelfAnimExist" must come before "AnimExist", which it contains.
inline constexpr std::array<ChainRow, 23> kKeywordChain{{
    {{"velset"}, VelsetRule},
    {{"palfx.add"}, PalFxAddRule},
    {{"AnimElem"}, AnimElemRule},
    {{"ground.slidetime"}, GroundSlideTimeRule},
    {{"ground.hittime"}, GroundHitTimeRule},
    {{"var"}, nullptr, ParenthesizeArgumentAfter},
    {{"numprojid"}, nullptr, ParenthesizeArgumentAfter},
    {{"helper"}, nullptr, ParenthesizeArgumentAfter},
    {{"numexplod"}, nullptr, ParenthesizeArgumentAfter},
    {{"projhit"}, nullptr, ParenthesizeArgumentAfter},
    {{"projcontact"}, nullptr, ParenthesizeArgumentAfter},
    {{"projguarded"}, nullptr, ParenthesizeArgumentAfter},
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
    {{}, nullptr, nullptr, RenameLabels},
}};

// One test of the chain, searched for without regard to case, with its row;
// a row without tests has one empty test, which every line passes.
struct ChainTest {
  std::size_t row = 0;
  text::Needle test = text::Needle(std::string_view(), text::CaseMode::NoCase);
};

namespace keyword_chain_detail {
constexpr std::size_t CountChainTests() {
  std::size_t count = 0;
  for (const ChainRow& row : kKeywordChain) {
    const std::size_t tests = !row.tests[0].empty() + !row.tests[1].empty();
    count += tests == 0 ? 1 : tests;
  }
  return count;
}
}  // namespace keyword_chain_detail

// The rows' tests in one flat array in row order, so that a line walks one
// short array and the first test it passes names the row it takes.
inline constexpr auto kChainTests = [] {
  std::array<ChainTest, keyword_chain_detail::CountChainTests()> tests{};
  std::size_t next = 0;
  for (std::size_t r = 0; r < kKeywordChain.size(); ++r) {
    const ChainRow& row = kKeywordChain[r];
    bool hasTest = false;
    for (std::size_t k = 0; k < row.tests.size(); ++k) {
      if (row.tests[k].empty()) continue;
      tests[next].row = r;
      tests[next++].test = text::Needle(row.tests[k], text::CaseMode::NoCase);
      hasTest = true;
    }
    if (!hasTest) tests[next++].row = r;
  }
  return tests;
}();

}  // namespace quindral::rewriter
