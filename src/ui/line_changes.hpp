// The lines a conversion removes and adds in one file, for the preview.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::ui {

struct ChangedLine {
  enum class Side { Removed, Added };
  Side side;
  std::size_t number;  // 1-based: in the original for a removed line, in the converted text for an added one
  std::string text;    // without its line end
};

// The lines of `before` that `after` no longer has and the lines it has anew,
// compared without their line ends (CR LF, CR or LF). In each run of changes
// the removed lines come first, then the added ones.
std::vector<ChangedLine> ChangedLines(std::string_view before, std::string_view after);

}  // namespace quindral::ui
