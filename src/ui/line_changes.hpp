// The lines a conversion removes and adds in one file, for the preview: the
// changes alone, or the rows the preview shows, with context lines around them.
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

struct PreviewRow {
  enum class Kind {
    Context,  // unchanged, or changed only in its blanks while those are hidden; as in the original
    Removed,
    Added,
    Gap,  // unchanged lines left out between two runs of changes
  };
  Kind kind = Kind::Context;
  std::size_t oldNumber = 0;  // 1-based in the original; 0 for an added line and a gap
  std::size_t newNumber = 0;  // 1-based in the converted text; 0 for a removed line and a gap
  std::string text;           // without its line end
  bool blankOnly = false;     // a removed or added line that a line on the other side matches but for its blanks
};

struct PreviewLook {
  std::size_t context = 3;    // unchanged lines shown before and after each run of changes
  bool hideBlankOnly = true;  // lines whose change is only in their blanks read as unchanged
};

struct PreviewDiff {
  std::vector<PreviewRow> rows;
  std::size_t blankOnlyLines = 0;  // lines whose change is only in their blanks
};

// The rows the preview shows for one file, as `diff -u` groups them: each run
// of changes (removed lines first) with its context, a gap between runs.
PreviewDiff DiffForPreview(std::string_view before, std::string_view after, const PreviewLook& look);

}  // namespace quindral::ui
