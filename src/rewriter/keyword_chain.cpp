#include "rewriter/keyword_chain.hpp"

#include <bit>
#include <cstdint>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/component_rules.hpp"
#include "rewriter/label_renames.hpp"
#include "rewriter/trigger_rules.hpp"
#include "rewriter/whole_value_rules.hpp"
#include "text/needle_screen.hpp"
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
    {{}, RenameLabels, RenameLabels},
}};

// One test of the chain with its row; a row without tests has one empty test.
struct ChainTest {
  std::size_t row;
  std::string_view test;
};

constexpr std::size_t CountChainTests() {
  std::size_t count = 0;
  for (const ChainRow& row : kKeywordChain) {
    const std::size_t tests = !row.tests[0].empty() + !row.tests[1].empty();
    count += tests == 0 ? 1 : tests;
  }
  return count;
}

// The rows' tests in one flat array in row order, so that a line walks one
// short array and the first test it passes names the row it takes.
constexpr auto kChainTests = [] {
  std::array<ChainTest, CountChainTests()> tests{};
  std::size_t next = 0;
  for (std::size_t r = 0; r < kKeywordChain.size(); ++r) {
    const ChainRow& row = kKeywordChain[r];
    bool hasTest = false;
    for (std::size_t k = 0; k < row.tests.size(); ++k) {
      if (row.tests[k].empty()) continue;
      tests[next++] = {r, row.tests[k]};
      hasTest = true;
    }
    if (!hasTest) tests[next++] = {r, {}};
  }
  return tests;
}();

// Tells from a line's bytes which tests can pass; the empty test always can.
constexpr text::NeedleScreen<kChainTests.size()> kChainScreen = [] {
  std::array<std::string_view, kChainTests.size()> texts{};
  for (std::size_t t = 0; t < kChainTests.size(); ++t) texts[t] = kChainTests[t].test;
  return text::NeedleScreen<kChainTests.size()>(texts);
}();

}  // namespace

std::span<const ChainRow> KeywordChainRows() { return kKeywordChain; }

void RunKeywordChain(std::string& line) { RunKeywordChain(line, text::CharacterSet(line)); }

void RunKeywordChain(std::string& line, const text::CharacterSet& held) {
  // Only the tests whose bytes all occur are searched for, in order.
  for (auto tests = kChainScreen.Possible(held); tests != 0; tests &= tests - 1) {
    const ChainTest& test = kChainTests[static_cast<std::size_t>(std::countr_zero(tests))];
    if (test.test.empty() || text::ContainsNoCase(line, test.test)) {
      const ChainRow& row = kKeywordChain[test.row];
      row.branchGivenBytes != nullptr ? row.branchGivenBytes(line, held) : row.branch(line);
      return;
    }
  }
}

}  // namespace quindral::rewriter
