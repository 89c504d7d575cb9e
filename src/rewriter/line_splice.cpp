#include "rewriter/line_splice.hpp"

namespace quindral::rewriter {

Range TrimmedRange(std::string_view line, Range range) {
  while (range.begin < range.end && line[range.begin] == ' ') ++range.begin;
  while (range.end > range.begin && line[range.end - 1] == ' ') --range.end;
  return range;
}

std::size_t JoinRanges(std::string& line, Range left, std::string_view glue, Range right) {
  // Work from the back so that the offsets still to be used stay valid.
  line.erase(right.end);
  line.replace(left.end, right.begin - left.end, glue);
  line.erase(0, left.begin);
  return left.end - left.begin + glue.size();
}

}  // namespace quindral::rewriter
