#include "rewriter/line_splice.hpp"

#include <cstring>

namespace quindral::rewriter {

std::size_t JoinRanges(std::string& line, Range left, std::string_view glue, Range right) {
  const std::size_t leftSize = left.end - left.begin;
  const std::size_t rightStart = leftSize + glue.size();
  if (glue.size() > right.begin - left.end) {
    // Work from the back so that the offsets still to be used stay valid.
    line.erase(right.end);
    line.replace(left.end, right.begin - left.end, glue);
    line.erase(0, left.begin);
    return rightStart;
  }
  // The usual case, where nothing moves back: in place, front to back, each
  // part written no further on than where it stands.
  char* const bytes = line.data();
  if (left.begin != 0) std::memmove(bytes, bytes + left.begin, leftSize);
  if (!glue.empty()) std::memmove(bytes + leftSize, glue.data(), glue.size());
  if (right.begin != rightStart) std::memmove(bytes + rightStart, bytes + right.begin, right.end - right.begin);
  line.resize(rightStart + right.end - right.begin);
  return rightStart;
}

}  // namespace quindral::rewriter
