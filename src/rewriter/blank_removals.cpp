#include "rewriter/blank_removals.hpp"

#include <cstdint>

#include "text/word_scan.hpp"

namespace quindral::rewriter {
namespace {

// The first blank that goes, found eight bytes at a time; the size of the line when none does.
template <class Goes>
std::size_t FirstBlankGoing(std::string_view line, Goes goes) {
  using namespace text::word_scan;
  for (std::size_t word = 0; word < line.size(); word += 8) {
    const std::uint64_t text = word + 8 <= line.size() ? LoadWord(line.data() + word) : LoadTail(line, word);
    for (std::uint64_t blanks = BytesEqualTo(text, ' '); blanks != 0; blanks &= blanks - 1) {
      const std::size_t at = word + FirstFlaggedByte(blanks);
      if (line[at] == ' ' && goes(at)) return at;  // a flag can also stand just after a blank
    }
  }
  return line.size();
}

}  // namespace

void ApplyBlankRemovals(std::string& line, const BlankRemovals& removals) {
  // Whether the blank at `at` goes, judged by its neighbours in the line as given: the line is
  // rewritten in place from the front, and never before the byte ahead of the one read.
  const auto goes = [&line, &removals](std::size_t at) {
    return (at > 0 && removals.after[static_cast<unsigned char>(line[at - 1])]) ||
           (at + 1 < line.size() && removals.before[static_cast<unsigned char>(line[at + 1])]);
  };
  const std::size_t first = FirstBlankGoing(line, goes);
  if (first == line.size()) return;
  std::size_t write = first;
  for (std::size_t read = first + 1; read < line.size(); ++read) {
    if (line[read] == ' ' && goes(read)) continue;
    line[write++] = line[read];
  }
  line.resize(write);
}

}  // namespace quindral::rewriter
