#include "rewriter/keyword_chain.hpp"

#include <bit>
#include <cstdint>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/keyword_chain_rows.hpp"
#include "rewriter/line_screen.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// The last row has no test and is handed the screen: a line that can hold
// none of the other tests takes it straight away.
constexpr ScreenedRule kLastRowRule = std::get<ScreenedRule>(kKeywordChain.back().action);
constexpr std::uint64_t kLastRowOnly = std::uint64_t{1} << (kChainTests.size() - 1);
static_assert(chain_rows_detail::TestsOf(kKeywordChain.back()) == 0);
static_assert(kChainTests.back().row == kKeywordChain.size() - 1);

// Runs one row's action on the line; `testEnd` is where the test found ends (0-based).
struct RunAction {
  std::string& line;
  LineScreen& screen;
  std::size_t testEnd;

  bool operator()(const ValueRule& rule) const { return ApplyValueRule(line, rule); }
  bool operator()(const CommaRule& rule) const { return ApplyCommaRule(line, rule); }
  bool operator()(ParenthesizeAfterTest rule) const {
    if (rule.leavesGluedNumber && testEnd < line.size() && line[testEnd] >= '0' && line[testEnd] <= '9') return true;
    ParenthesizeArgumentAfter(line, testEnd);
    return false;
  }
  bool operator()(LineRule rule) const {
    rule(line);
    return false;
  }
  bool operator()(ScreenedRule rule) const {
    rule(line, screen);
    return false;
  }
};

// Searches the tests of `tests` in order and runs the action of the first found.
[[gnu::noinline]] bool RunFirstRowFound(std::string& line, LineScreen& screen, std::uint64_t tests) {
  for (; tests != 0; tests &= tests - 1) {
    const ChainTest& test = kChainTests[static_cast<std::size_t>(std::countr_zero(tests))];
    const std::size_t position = test.test.Size() == 0 ? 0 : text::Find(1, line, test.test);  // 1-based
    if (test.test.Size() != 0 && position == 0) continue;
    const std::size_t testEnd = position == 0 ? 0 : position - 1 + test.test.Size();
    return std::visit(RunAction{line, screen, testEnd}, kKeywordChain[test.row].action);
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
  kLastRowRule(line, screen);
  return false;
}

}  // namespace quindral::rewriter
