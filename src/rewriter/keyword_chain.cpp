#include "rewriter/keyword_chain.hpp"

#include <bit>
#include <cstdint>

#include "rewriter/keyword_chain_rows.hpp"
#include "rewriter/line_screen.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// The last row has no test and is handed the screen: a line that can hold
// none of the other tests takes it straight away.
constexpr ChainRow kLastRow = kKeywordChain.back();
constexpr std::uint64_t kLastRowOnly = std::uint64_t{1} << (kChainTests.size() - 1);
static_assert(kLastRow.tests[0].empty() && kLastRow.tests[1].empty());
static_assert(kChainTests.back().row == kKeywordChain.size() - 1);

// Searches the tests of `tests` in order and runs the branch of the first found.
[[gnu::noinline]] bool RunFirstRowFound(std::string& line, LineScreen& screen, std::uint64_t tests) {
  for (; tests != 0; tests &= tests - 1) {
    const ChainTest& test = kChainTests[static_cast<std::size_t>(std::countr_zero(tests))];
    const std::size_t position = test.test.Size() == 0 ? 0 : text::Find(1, line, test.test);  // 1-based
    if (test.test.Size() != 0 && position == 0) continue;
    const ChainRow& row = kKeywordChain[test.row];
    if (row.parameterRule != nullptr) return row.parameterRule(line);
    if (row.branchGivenScreen != nullptr) {
      row.branchGivenScreen(line, screen);
    } else if (row.branchAfterTest != nullptr) {
      row.branchAfterTest(line, position - 1 + test.test.Size());
    } else {
      row.branch(line);
    }
    return false;
  }
  return false;
}

}  // namespace

std::span<const ChainRow> KeywordChainRows() { return kKeywordChain; }

bool RunKeywordChain(std::string& line, LineScreen& screen) {
  // Only the tests whose bytes all occur are searched for, in order; most
  // lines rule out all but the last row's, which needs no search.
  const std::uint64_t tests = screen.Possible(kChainTestsSlice);
  if (tests != kLastRowOnly) return RunFirstRowFound(line, screen, tests);
  kLastRow.branchGivenScreen(line, screen);
  return false;
}

}  // namespace quindral::rewriter
