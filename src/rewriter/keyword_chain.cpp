#include "rewriter/keyword_chain.hpp"

#include <bit>
#include <cstdint>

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

using TestMask = std::uint32_t;  // bit t stands for kChainTests[t]
static_assert(kChainTests.size() < 32);

// Every byte some test needs, and for each byte (letters in lower case) the tests that need it.
constexpr text::CharacterSet kAllNeeds = [] {
  text::CharacterSet all;
  for (const ChainTest& test : kChainTests) all.Add(test.test);
  return all;
}();
constexpr std::array<TestMask, 128> kTestsNeeding = [] {
  std::array<TestMask, 128> tests{};
  for (std::size_t t = 0; t < kChainTests.size(); ++t) {
    for (const char c : kChainTests[t].test) {
      const auto byte = static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
      tests[byte] |= TestMask{1} << t;
    }
  }
  return tests;
}();

// The tests whose bytes the line holds: those needing none of the bytes it lacks.
TestMask PossibleTests(const text::CharacterSet& held) {
  TestMask impossible = 0;
  held.ForEachMissing(kAllNeeds, [&impossible](unsigned char byte) { impossible |= kTestsNeeding[byte]; });
  return ~impossible & ((TestMask{1} << kChainTests.size()) - 1);
}

}  // namespace

std::span<const ChainRow> KeywordChainRows() { return kKeywordChain; }

void RunKeywordChain(std::string& line) { RunKeywordChain(line, text::CharacterSet(line)); }

void RunKeywordChain(std::string& line, const text::CharacterSet& held) {
  // Only the tests whose bytes all occur are searched for, in order.
  for (TestMask tests = PossibleTests(held); tests != 0; tests &= tests - 1) {
    const ChainTest& test = kChainTests[static_cast<std::size_t>(std::countr_zero(tests))];
    if (test.test.empty() || text::ContainsNoCase(line, test.test)) {
      const ChainRow& row = kKeywordChain[test.row];
      row.branchGivenBytes != nullptr ? row.branchGivenBytes(line, held) : row.branch(line);
      return;
    }
  }
}

}  // namespace quindral::rewriter
