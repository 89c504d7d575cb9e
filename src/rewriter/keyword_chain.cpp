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
    if (test.test.Size() == 0 || text::Contains(line, test.test)) {
      const ChainRow& row = kKeywordChain[test.row];
      row.branchGivenScreen != nullptr ? row.branchGivenScreen(line, screen) : row.branch(line);
      return;
    }
  }
}

}  // namespace quindral::rewriter
