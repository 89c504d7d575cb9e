#include "conversion/lines/definition_step.hpp"

#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace quindral::conversion {

StepOutcome DefinitionStep::BeforeSplit(LineParts& parts, LineStreams& streams, PassState& /*state*/) {
  const std::string_view beforeComment = parts.line.substr(0, parts.line.find(';'));
  if (!text::SameTextNoCase(text::TrimSpaces(beforeComment), kInfoHeader)) return StepOutcome::Continue;

  streams.output.WriteLine(parts.line);
  streams.output.AddLine(kVersionLine);
  // A header on the file's last line ends the file with the version line.
  if (streams.input.AtEnd() || !streams.input.ReadLine(parts.line)) return StepOutcome::LineDone;
  parts.line = text::TrimSpaces(parts.line);
  return StepOutcome::Continue;
}

}  // namespace quindral::conversion
