#include "rewriter/rewrite_line.hpp"

#include "rewriter/normalisation.hpp"

namespace quindral::rewriter {

void RewriteLine(std::string& text) {
  NormaliseLine(text);
  FinalCleanUp(text);
}

}  // namespace quindral::rewriter
