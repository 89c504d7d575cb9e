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
    {.tests = {"velset"}, .parameterRule = VelsetRule},
    {.tests = {"palfx.add"}, .parameterRule = PalFxAddRule},
    {.tests = {"AnimElem"}, .parameterRule = AnimElemRule},
    {.tests = {"ground.slidetime"}, .parameterRule = GroundSlideTimeRule},
    {.tests = {"ground.hittime"}, .parameterRule = GroundHitTimeRule},
    {.tests = {"var"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"numprojid"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"helper"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"numexplod"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"projhit"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"projcontact"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"projguarded"}, .branchAfterTest = ParenthesizeArgumentAfter},
    {.tests = {"SelfAnimExist"}, .branch = SelfAnimExistRule},
    {.tests = {"AnimExist"}, .branch = AnimExistRule},
    {.tests = {"Command"}, .branch = CommandRule},
    {.tests = {"sparkno"}, .parameterRule = SparkNoRule},
    {.tests = {"ground.velocity"}, .parameterRule = GroundVelocityRule},
    {.tests = {"guard.velocity"}, .parameterRule = GuardVelocityRule},
    {.tests = {"projedgebound"}, .parameterRule = ProjEdgeBoundRule},
    {.tests = {"projmisstime =", "projmisstime="}, .parameterRule = ProjMissTimeRule},
    {.tests = {"TimeGap ="}, .parameterRule = TimeGapRule},
    {.tests = {"pausetime=", "pausetime ="}, .parameterRule = PauseTimeRule},
    {.tests = {}, .branchGivenScreen = RenameLabels},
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
