/*
 * Runs one stream through the line loop, handing each line to the kind's step both before and
 * after the split. One LineParts serves the whole file, so its strings are overwritten line by
 * line. PassState outlives the call, which means a file's first line is compared with the last
 * line taken from the file before it.
 */
#include "conversion/line_pass.hpp"

#include "rewriter/rewrite_line.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace {

void SplitAtComment(LineParts& parts, bool trimText) {
  const std::size_t semicolon = parts.line.find(';');
  if (semicolon == std::string::npos) {
    parts.text = parts.line;
    // Without this, the tail of an earlier line would be written after this one.
    parts.tail.clear();
  } else {
    parts.text.assign(parts.line, 0, semicolon);
    // The tail keeps its semicolon: "a = 1 ;b" gives "a = 1 " and ";b", so text plus tail restores
    // the line.
    parts.tail.assign(parts.line, semicolon, std::string::npos);
  }
  if (trimText) text::TrimSpacesInPlace(parts.text);
}

// Everything from the comment test on, for one taken line.
void HandleTakenLine(const FileKindTraits& kind, KindStep& step, LineParts& parts, LineStreams& streams,
                     PassState& state) {
  // Only Restart goes round again, so a line put in by a step is tested and split like any other.
  for (;;) {
    if (!parts.line.empty() && parts.line.front() == ';') {
      streams.output.WriteLine(parts.line);
      return;
    }
    const StepOutcome before = step.BeforeSplit(parts, streams, state);
    if (before == StepOutcome::LineDone) return;
    if (before == StepOutcome::Restart) continue;
    SplitAtComment(parts, kind.trimTextAfterSplit);
    const StepOutcome after = step.AfterSplit(parts, streams, state);
    if (after == StepOutcome::LineDone) return;
    if (after == StepOutcome::Restart) continue;
    if (kind.rewriteLines) rewriter::RewriteLine(parts.text);
    streams.output.WriteLine(parts.text, parts.tail);
    return;
  }
}

}  // namespace

StreamFault ConvertLines(const FileKindTraits& kind, KindStep& step, std::istream& in, std::ostream& out,
                         PassState& state, ChangeCounter* counter) {
  LineReader reader(in);
  LineWriter writer(out);
  if (counter != nullptr) {
    reader.Watch(&counter->OriginalSide());
    writer.Watch(&counter->ConvertedSide());
  }
  LineStreams streams{reader, writer};
  LineParts parts;
  while (!writer.Failed() && reader.ReadLine(parts.line)) {
    text::TrimSpacesInPlace(parts.line);
    // A line repeated (in any letter case) is replaced by the line after it, taken as read.
    if (text::SameTextNoCase(parts.line, state.previousLine) && !reader.AtEnd()) reader.ReadLine(parts.line);
    // Holds the replacement, not the skipped line: of a, a, a, b the second is skipped, the third
    // written.
    state.previousLine = parts.line;
    HandleTakenLine(kind, step, parts, streams, state);
  }
  if (reader.Failed()) return StreamFault::Read;
  if (!writer.Finish()) return StreamFault::Write;
  return StreamFault::None;
}

}  // namespace quindral::conversion
