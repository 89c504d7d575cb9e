// The definition-file step: every "[Info]" header is followed by the line
// that marks the character as made for the newer engine release.
#pragma once

#include <string_view>

#include "conversion/lines/kind_step.hpp"

namespace quindral::conversion {

inline constexpr std::string_view kInfoHeader = "[Info]";
inline constexpr std::string_view kVersionLine = "mugenversion = 7, 31, 2000  ; Convertido pelo Quindral 2.0";

class DefinitionStep : public KindStep {
 public:
  // On an "[Info]" line (its text before any ";" compared without outer blanks
  // or letter case): writes it and the version line, then takes the next line,
  // trimmed, in its place. That line goes on to the split unseen by the
  // repeated-line step and the comment test.
  StepOutcome BeforeSplit(LineParts& parts, LineStreams& streams, PassState& state) override;
};

}  // namespace quindral::conversion
