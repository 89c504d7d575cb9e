#include "conversion/lines/line_pass.hpp"

#include <algorithm>
#include <cerrno>

#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {
namespace {

void SplitAtComment(LineParts& parts, bool trimText) {
  const std::size_t semicolon = std::min(parts.line.find(';'), parts.line.size());
  parts.text = parts.line.substr(0, semicolon);
  parts.tail = parts.line.substr(semicolon);
  if (trimText) parts.text = text::TrimSpaces(parts.text);
}

// Everything from the comment test on, for one taken line.
void HandleTakenLine(const FileKindTraits& kind, KindStep& step, LineParts& parts, LineStreams& streams,
                     PassState& state) {
  parts.heldBack = false;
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
    if (kind.rewriteText != nullptr) {
      // A step that edited the text left it in `edited` already.
      if (parts.text.data() != parts.edited.data()) parts.edited.assign(parts.text);
      if (kind.rewriteText(parts.edited)) parts.heldBack = true;
      parts.text = parts.edited;
    }
    streams.output.WriteLine(parts.text, parts.tail, parts.heldBack);
    return;
  }
}

}  // namespace

StreamFault ConvertLines(const FileKindTraits& kind, KindStep& step, std::istream& in, std::ostream& out,
                         PassState& state, ChangeTally* tally) {
  LineReader reader(in, tally);
  LineWriter writer(out, tally);
  LineStreams streams{reader, writer};
  LineParts parts;
  // Within the file the reader holds the last line taken, so that a line is not copied to be remembered.
  reader.Keep(state.previousLine);
  while (!writer.Failed() && reader.ReadLine(parts.line)) {
    parts.line = text::TrimSpaces(parts.line);
    // A line repeated (in any letter case) is replaced by the line after it, taken as read.
    if (kind.dropsRepeatedLines) {
      if (text::SameTextNoCase(parts.line, reader.Kept()) && !reader.AtEnd()) reader.ReadLine(parts.line);
      reader.Keep(parts.line);
    }
    HandleTakenLine(kind, step, parts, streams, state);
  }
  if (reader.Kept().data() != state.previousLine.data()) state.previousLine.assign(reader.Kept());
  if (!writer.Failed()) out.flush();
  if (reader.Failed()) {
    errno = reader.Error();  // the reason, as the reading saw it
    return StreamFault::Read;
  }
  if (reader.TooLong()) return StreamFault::TooLongLine;
  if (writer.Failed()) return StreamFault::Write;
  return StreamFault::None;
}

}  // namespace quindral::conversion
