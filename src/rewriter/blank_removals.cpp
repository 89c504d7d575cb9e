#include "rewriter/blank_removals.hpp"

namespace quindral::rewriter {

void ApplyBlankRemovals(std::string& line, const BlankRemovals& removals) {
  // Whether the blank at `at` goes, judged by its neighbours in the line as given: the line is
  // rewritten in place from the front, and never before the byte ahead of the one read.
  const auto goes = [&line, &removals](std::size_t at) {
    return (at > 0 && removals.after[static_cast<unsigned char>(line[at - 1])]) ||
           (at + 1 < line.size() && removals.before[static_cast<unsigned char>(line[at + 1])]);
  };
  std::size_t first = 0;
  while (first < line.size() && !(line[first] == ' ' && goes(first))) ++first;
  if (first == line.size()) return;
  std::size_t write = first;
  for (std::size_t read = first + 1; read < line.size(); ++read) {
    if (line[read] == ' ' && goes(read)) continue;
    line[write++] = line[read];
  }
  line.resize(write);
}

}  // namespace quindral::rewriter
