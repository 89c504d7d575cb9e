// The state-file step: whole-number ChangeState values and the guard and
// jump-start states dropped whole; and the rewrite of state-file texts, with
// their "x =" lists getting ";" for their first ",".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conversion/lines/kind_step.hpp"

namespace quindral::conversion {

// States the newer engine release provides itself; each is dropped with all its lines.
inline constexpr std::array<std::string_view, 7> kDroppedStateHeaders{
    "[Statedef 150]", "[Statedef 151]", "[Statedef 152]", "[Statedef 153]",
    "[Statedef 154]", "[Statedef 155]", "[Statedef 40]",
};

// Every state-file text that is written: its "x =" list, then RewriteLine.
// Kept out of the step, as it needs no state.
void RewriteStateText(std::string& text);

class StateStep : public KindStep {
 public:
  StepOutcome AfterSplit(LineParts& parts, LineStreams& streams, PassState& state) override;

  // Set by a line that names ChangeState, cleared by the next "value =" line,
  // however many lines or files of the pass lie between them.
  bool ChangeStatePending() const { return changeStatePending_; }

 private:
  void RewriteChangeStateValue(std::string& text);

  bool changeStatePending_ = false;
};

}  // namespace quindral::conversion
