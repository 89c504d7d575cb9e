#include "rewriter/keyword_chain.hpp"

#include <bit>
#include <cstdint>

#include "rewriter/keyword_chain_rows.hpp"
#include "rewriter/line_screen.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {

std::span<const ChainRow> KeywordChainRows() { return kKeywordChain; }

void RunKeywordChain(std::string& line, LineScreen& screen) {
  // Only the tests whose bytes all occur are searched for, in order.
  for (std::uint64_t tests = screen.Possible(kChainTestsSlice); tests != 0; tests &= tests - 1) {
    const ChainTest& test = kChainTests[static_cast<std::size_t>(std::countr_zero(tests))];
    const std::size_t position = test.test.Size() == 0 ? 0 : text::Find(1, line, test.test);  // 1-based
    if (test.test.Size() != 0 && position == 0) continue;
    const ChainRow& row = kKeywordChain[test.row];
    if (row.branchGivenScreen != nullptr) {
      row.branchGivenScreen(line, screen);
    } else if (row.branchAfterTest != nullptr) {
      row.branchAfterTest(line, position - 1 + test.test.Size());
    } else {
      row.branch(line);
    }
    return;
  }
}

}  // namespace quindral::rewriter
