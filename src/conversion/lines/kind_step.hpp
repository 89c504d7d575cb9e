// The hook through which each kind of file adds its own step to the shared line loop.
#pragma once

#include <string>
#include <string_view>

#include "conversion/lines/line_reader.hpp"
#include "conversion/lines/line_writer.hpp"

namespace quindral::conversion {

// What one pass keeps from line to line, across all the files of the pass.
struct PassState {
  // The last line taken, for the repeated-line step. While a file converts, its
  // reader holds it (LineReader::Kept); it is stored here between files.
  std::string previousLine;
};

// One ordinary line as the loop hands it to a step. The parts are views of
// the line as read, valid until the next line is read; a step that changes
// the text keeps its new text in `edited`.
struct LineParts {
  std::string_view line;  // the whole line (before the split)
  std::string_view text;  // what stands before the first ";" (after the split)
  std::string_view tail;  // from the first ";" to the end, or empty
  std::string edited;
  // Set, for the line in hand, when a step or the rewrite kept part of the text
  // as written because it met something it was not written for.
  bool heldBack = false;
};

// The input and output of the file in hand, for steps that read or write lines of their own.
struct LineStreams {
  LineReader& input;
  LineWriter& output;
};

enum class StepOutcome {
  Continue,  // go on with the rest of the loop
  LineDone,  // the step has written (or dropped) the line itself
  Restart,   // `parts.line` holds a new line: handle it from the comment test on
};

class KindStep {
 public:
  virtual ~KindStep() = default;
  // On an ordinary line, before it is split at its first ";".
  virtual StepOutcome BeforeSplit(LineParts& /*parts*/, LineStreams& /*streams*/, PassState& /*state*/) {
    return StepOutcome::Continue;
  }
  // On the text and comment tail after the split.
  virtual StepOutcome AfterSplit(LineParts& /*parts*/, LineStreams& /*streams*/, PassState& /*state*/) {
    return StepOutcome::Continue;
  }
};

}  // namespace quindral::conversion
