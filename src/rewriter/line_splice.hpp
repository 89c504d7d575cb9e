// In-place cutting and joining of line parts, shared by the rules that rebuild
// a line from a part before a keyword and a part after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindral::rewriter {

// The characters [begin, end) of a line, as 0-based offsets.
struct Range {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// `range` of `line` without its leading and trailing blanks; an empty range at
// `range.end` when it holds blanks only. Inline, as every split of a line trims.
inline Range TrimmedRange(std::string_view line, Range range) {
  while (range.begin < range.end && line[range.begin] == ' ') ++range.begin;
  while (range.end > range.begin && line[range.end - 1] == ' ') --range.end;
  return range;
}

// Rebuilds `line` in place as its `left` characters, then `glue`, then its
// `right` characters; `left` must end at or before `right` begins, and `glue`
// must not lie within `line`. Returns the offset at which the right part now begins.
std::size_t JoinRanges(std::string& line, Range left, std::string_view glue, Range right);

}  // namespace quindral::rewriter
