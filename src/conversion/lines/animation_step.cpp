#include "conversion/lines/animation_step.hpp"

#include <algorithm>
#include <string_view>

#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace {

constexpr std::string_view kDefaultGroupLabel = "Clsn2Default:";
constexpr std::string_view kGroupLabel = "Clsn2:";

// Writes the header and the lines after it up to the line that starts the
// action's second collision-box group, which gets `newHeader` in front of it.
// The copy also ends at the next line beginning with "[" or at the file's last
// line, without a new header. Lines of the copy are written trimmed, with
// their comments where they stand, and none of them is compared with anything else.
void CopySplitAction(const LineParts& parts, std::string_view newHeader, LineStreams& streams) {
  streams.output.WriteLine(parts.text, parts.tail);
  int groups = 0;  // a "Clsn2Default:" group counts as the first; the split comes at 2
  std::string_view read;
  while (streams.input.ReadLine(read)) {
    const std::string_view line = text::TrimSpaces(read);
    const bool endsCopy = text::SameTextExact(text::LeftChars(line, 1), "[") || streams.input.AtEnd();
    if (!endsCopy) {
      if (text::SameTextExact(text::LeftChars(line, kDefaultGroupLabel.size()), kDefaultGroupLabel)) groups = 1;
      if (text::SameTextExact(text::LeftChars(line, kGroupLabel.size()), kGroupLabel)) ++groups;
    }
    if (groups == 2) {
      streams.output.AddLine("");
      streams.output.AddLine(newHeader);
    }
    streams.output.WriteLine(line);
    if (endsCopy || groups == 2) return;
  }
}

}  // namespace

// Every header of the table begins with "[": most lines are ruled out by one byte.
static_assert(std::all_of(kActionHeaders.begin(), kActionHeaders.end(),
                          [](const ActionHeaderRow& row) { return row.header.starts_with('['); }));

StepOutcome AnimationStep::AfterSplit(LineParts& parts, LineStreams& streams, PassState& /*state*/) {
  if (!parts.text.starts_with('[')) return StepOutcome::Continue;
  const auto row = std::find_if(kActionHeaders.begin(), kActionHeaders.end(),
                                [&](const ActionHeaderRow& r) { return text::SameTextNoCase(parts.text, r.header); });
  if (row == kActionHeaders.end()) return StepOutcome::Continue;
  if (!row->splitCopy) {
    parts.text = row->newHeader;
    return StepOutcome::Continue;
  }
  CopySplitAction(parts, row->newHeader, streams);
  return StepOutcome::LineDone;
}

}  // namespace quindral::conversion
