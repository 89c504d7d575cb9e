// The animation-file step: six actions get the numbers of the newer engine
// release, and actions 5100 and 5101 are split at their second collision-box group.
#pragma once

#include <array>
#include <string_view>

#include "conversion/lines/kind_step.hpp"

namespace quindral::conversion {

struct ActionHeaderRow {
  std::string_view header;     // as it stands in the file, matched without regard to case
  std::string_view newHeader;  // written exactly as given
  bool splitCopy;              // copy the action and start `newHeader` at its second group
};

// Tested in this order; the first row that matches applies, so a header is renumbered at most once.
inline constexpr std::array kActionHeaders{
    ActionHeaderRow{"[Begin Action 5100]", "[Begin Action 5160]", true},
    ActionHeaderRow{"[Begin Action 5101]", "[Begin Action 5161]", true},
    ActionHeaderRow{"[Begin Action 5105]", "[Begin Action 5170]", false},
    ActionHeaderRow{"[Begin Action 5106]", "[Begin Action 5171]", false},
    ActionHeaderRow{"[Begin Action 5051]", "[Begin Action 5060]", false},
    ActionHeaderRow{"[Begin Action 5060]", "[Begin Action 5051]", false},
    ActionHeaderRow{"[Begin Action 5150]", "[Begin Action 5140]", false},
    ActionHeaderRow{"[Begin Action 5155]", "[Begin Action 5150]", false},
};

class AnimationStep : public KindStep {
 public:
  // Compares the trimmed text before the ";" with the header table. A renumbered
  // header goes on to the write with its comment; a split action is copied here.
  StepOutcome AfterSplit(LineParts& parts, LineStreams& streams, PassState& state) override;
};

}  // namespace quindral::conversion
