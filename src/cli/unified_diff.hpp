// A unified diff of two texts, line by line, in the form `diff -u` writes and
// `patch` reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindral::cli {

enum class LineEnds {
  Kept,     // lines end at LF and a CR before it is part of the line: `patch` rebuilds the bytes exactly
  Ignored,  // lines end at CR LF, LF or CR and are compared and shown without it, each ending in LF
};

// Empty when the texts have the same lines.
std::string UnifiedDiff(std::string_view oldLabel, std::string_view newLabel, std::string_view before,
                        std::string_view after, LineEnds ends = LineEnds::Kept, std::size_t context = 3);

struct BlankInsensitiveDiff {
  std::string text;                // empty when no line changes beyond its blanks
  std::size_t blankOnlyLines = 0;  // lines whose change is only in their blanks (spaces and tabs)
};

// As UnifiedDiff with LineEnds::Ignored, but a line that differs only in its blanks counts as
// unchanged: it is not shown as a change (within a hunk it is shown as context, as it was), only counted.
BlankInsensitiveDiff UnifiedDiffIgnoringBlanks(std::string_view oldLabel, std::string_view newLabel,
                                               std::string_view before, std::string_view after,
                                               std::size_t context = 3);

}  // namespace quindral::cli
